/*
 * Merges a tool's stroke texture into its target whenever BlitNowComponent is added. Two systems
 * share BlitStrokes and differ in trigger and material: a tool with OverrideColorComponent takes
 * the erase material, any other the blit material.
 */
#include "painting/systems/blit_systems.h"

#include "engine/render/render_texture.h"
#include "painting/model/config_asset.h"
#include "painting/systems/brush_utility.h"

namespace Tintwork {
namespace {

void BlitStrokes(const Entities& tools, const Material* material) {
  for (const auto& tool : tools) {
    // A story's segment is already in its target, and blitting that onto itself would wipe the whole page.
    if (!BrushUtility::DrawsIntoTarget(*tool)) {
      Use<CanvasChanges>().isDirty = true;
      Blit(*tool->Get<TextureComponent>().Texture, *tool->Get<TargetRenderTextureComponent>().RenderTexture, material);
    }
    // Cleared for skipped tools too, because the systems react to the flag being added and a flag
    // left standing could not be added again.
    tool->Set<BlitNowComponent>(false);
  }
}

Matcher Blittable() { return AllOf<TextureComponent, TargetRenderTextureComponent, BlitNowComponent>(); }

}  // namespace

BlitReactiveSystem::BlitReactiveSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(Blittable().NoneOf<OverrideColorComponent>()), Blittable()) {}

void BlitReactiveSystem::React(const Entities& entities) { BlitStrokes(entities, _pools.Config().BlitMaterial.get()); }

EraseBlitReactiveSystem::EraseBlitReactiveSystem(Pools& pools)
    : ReactivePoolsSystem(
          pools, pools.painting,
          OnAdded(AllOf<TextureComponent, TargetRenderTextureComponent, BlitNowComponent, OverrideColorComponent>()),
          Blittable()) {}

void EraseBlitReactiveSystem::React(const Entities& entities) {
  BlitStrokes(entities, _pools.Config().EraseMaterial.get());
}

void BlitOnTouchSystem::Execute() {
  // With no finger down nothing is flagged. Otherwise every tool is flagged on each call, whether
  // or not the brush has moved.
  if (_pools.painting.Group<SpriteTouchInfoComponent, TouchDownComponent>().IsEmpty()) return;
  for (const auto& tool : _pools.painting.Group<BrushToolComponent>().Members()) tool->Set<BlitNowComponent>();
}

}  // namespace Tintwork
