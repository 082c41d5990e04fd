/*
 * Gives each new paint target a brush tool, copies changes of target, colour and size from the
 * entity's components into the tool's controller, and destroys the tool when its entity stops
 * being active. The system that assigns the target must run before the one for colour, because it
 * makes the texture equal to the target, and the colour system uses that equality to decide how to
 * erase.
 */
#include "painting/systems/brush_tool_systems.h"

#include "painting/brush/brush_tool_controller.h"
#include "painting/model/config_asset.h"
#include "painting/story_engine/step_collection.h"
#include "painting/systems/brush_utility.h"

namespace Tintwork {
namespace {

constexpr float kToolSpacing = 100;

// Serves as both trigger and filter, so a target that has gained a tool by the time the system
// reacts does not get a second one.
Matcher TargetWithoutTool() {
  return AllOf<TargetRenderTextureComponent, TextureSizeComponent>().NoneOf<BrushToolComponent>();
}

BrushToolController& ToolOf(const Entity& entity) { return *entity.Get<BrushToolComponent>().Controller; }

}  // namespace

CreateBrushControllersSystem::CreateBrushControllersSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(TargetWithoutTool()), TargetWithoutTool()) {}

void CreateBrushControllersSystem::React(const Entities& entities) {
  for (const auto& target : entities) {
    BrushToolController& tool = Instantiate(*_pools.Config().BrushToolControllerTemplate);
    target->Add<BrushToolComponent>(tool);
    // The new tool is already counted here, so the first stands at x = 100 and the second at 200,
    // which keeps their brushes apart in the world.
    const auto count = static_cast<float>(_pools.painting.Group<BrushToolComponent, TextureSizeComponent>().Count());
    tool.GetNode().SetPosition({kToolSpacing * count, 0, 0});
  }
  // Choosing the same brush again gives the new tools their settings, later in this pass.
  _pools.uI.Replace<CurrentBrushIndex>(_pools.uI.Get<CurrentBrushIndex>().Index);
}

ChangeBrushRenderTextureWithRectSystem::ChangeBrushRenderTextureWithRectSystem(Pools& pools)
    : ReactivePoolsSystem(
          pools, pools.painting,
          OnAdded(AllOf<BrushToolComponent, RectComponent, TargetRenderTextureComponent, TextureSizeComponent>())) {}

void ChangeBrushRenderTextureWithRectSystem::React(const Entities& entities) {
  for (const auto& entity : entities) {
    const auto target = entity->Get<TargetRenderTextureComponent>().RenderTexture;
    // Integer division drops any fraction: a width of 2048 gives 10, and 1536 gives 7 rather than
    // 7.5.
    const int wholeUnits = target->Width() * 5 / 1024;
    ToolOf(*entity).UpdateBrushRenderTextureSize(target, BrushUtility::ToRect(entity->Get<RectComponent>()));
    ToolOf(*entity).SetCameraOrtho(static_cast<float>(wholeUnits));
    // Pointing the texture at the target itself marks the tool as one that draws straight into the
    // paint; DrawsIntoTarget tests for exactly this.
    entity->Replace<TextureComponent>(target);
  }
}

ChangeBrushColorSystem::ChangeBrushColorSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting,
                          OnAdded(AllOf<BrushToolComponent, ColorComponent, TargetRenderTextureComponent>())) {}

void ChangeBrushColorSystem::React(const Entities& entities) {
  for (const auto& entity : entities) {
    if (entity->Has<BrushComponent>()) {
      // An empty stroke leaves the tool with the one it already has.
      if (const auto& stroke = entity->Get<BrushComponent>().Desc.Stroke) ToolOf(*entity).ChangeStroke(*stroke);
    }
    // On a canvas the eraser draws an ordinary stroke, which the blit then takes out.
    const bool erase = entity->Has<OverrideColorComponent>() && BrushUtility::DrawsIntoTarget(*entity);
    ToolOf(*entity).ChangeColor(entity->Get<ColorComponent>().Color, erase);
  }
}

ChangeBrushSizeSystem::ChangeBrushSizeSystem(Pools& pools)
    : ReactivePoolsSystem(
          pools, pools.painting,
          OnAdded(AllOf<BrushToolComponent, ToolSizeComponent, TextureSizeComponent, TargetRenderTextureComponent>())) {
}

void ChangeBrushSizeSystem::React(const Entities& entities) {
  // Starts from 1 at each reaction, and the entity's own size is never overwritten, so the factors
  // don't build up. With a collection at 0.5 and a step at 1.5, a size of 40 reaches the tool as
  // 30. A missing step or collection simply leaves its factor out.
  float factor = 1;
  if (const auto step = _pools.painting.Group<StepCollectionComponent, ActiveComponent>().First()) {
    factor *= step->Get<StepCollectionComponent>().Steps->BrushScaleCoefficent;
  }
  if (const auto step = _pools.painting.Group<SkeletonPaintingStepComponent, ActiveComponent>().First()) {
    factor *= step->Get<SkeletonPaintingStepComponent>().Controller->BrushSizeMultuplier;
  }
  for (const auto& entity : entities) ToolOf(*entity).ChangeSize(entity->Get<ToolSizeComponent>().Size * factor);
}

// Losing either component triggers this, but the filter passes only entities that still have the
// tool, which React needs to read.
DestroyBrushTool::DestroyBrushTool(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnRemoved(AllOf<BrushToolComponent, ActiveComponent>()),
                          AllOf<BrushToolComponent>()) {}

void DestroyBrushTool::React(const Entities& entities) {
  for (const auto& entity : entities) {
    // The camera lets go of the paint before its node is destroyed.
    ToolOf(*entity).Camera().target = nullptr;
    Destroy(ToolOf(*entity).GetNode());
  }
}

}  // namespace Tintwork
