/*
 * Sets up the canvas of free painting and turns touches on it into brush positions. Initialize
 * makes the canvas and one tool entity, whose stroke texture is separate from its target; were
 * they the same, the blit would skip the tool. A second system points the tool's camera at the
 * stroke texture, and the touch handler maps each point from the screen through the canvas
 * rectangle into that camera's world.
 */
#include "painting/systems/canvas_systems.h"

#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/ui/ui_rect.h"
#include "painting/brush/brush_tool_controller.h"
#include "painting/model/config_asset.h"
#include "painting/story_engine/color_analysis.h"

namespace Tintwork {

void FreePaintingInitializationSystem::Initialize() {
  const Vec2 layout = UiRect::Of(_currentImageTexture->GetNode()).Size();
  // Takes the screen's height and the layout's proportions: a layout of 800 by 600 on a screen
  // 1200 high gives 1600 by 1200.
  const IVec2 size(std::nearbyint(layout.x / layout.y * ScreenSize().y), ScreenSize().y);

  const Ref<Entity> reopened = _pools.painting.EntityWith<TextureComponent>();
  // A reopened picture keeps its own size; only a blank canvas takes the one worked out above.
  const auto canvas =
      std::make_shared<RenderTexture>(reopened ? reopened->Get<TextureComponent>().Texture->Size() : size);
  if (reopened) {
    Blit(*reopened->Get<TextureComponent>().Texture, *canvas);
    // Done after the blit, which still reads this texture. Removing the component at once leaves
    // the tool entity below as the one that carries a texture.
    reopened->Remove<TextureComponent>().Set<DestroyComponent>();
  }
  _currentImageTexture->texture = canvas;

  _pools.uI.Replace<CurrentColorIndex>(StoryUtility::RandomPossibleColor(_pools.uI));
  _pools.uI.Replace<CurrentBrushIndex>(0);
  // The tool comes first, so that the entity is never taken for a target that needs one.
  _pools.painting.CreateEntity()
      .Add<BrushToolComponent>(Instantiate(*_pools.Config().BrushToolControllerTemplate))
      .Add<TargetRenderTextureComponent>(canvas)
      .Add<TextureSizeComponent>(size.x, size.y)
      .Add<TextureComponent>(std::make_shared<RenderTexture>(size));
}

UpdateBrushControllerRenderTexture::UpdateBrushControllerRenderTexture(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting,
                          OnAdded(AllOf<BrushToolComponent, TextureSizeComponent>().NoneOf<RectComponent>())) {}

void UpdateBrushControllerRenderTexture::React(const Entities& entities) {
  for (const auto& tool : entities) {
    const IVec2 size = tool->Get<TextureSizeComponent>().ToVector2();
    auto stroke = std::dynamic_pointer_cast<RenderTexture>(
        tool->Has<TextureComponent>() ? tool->Get<TextureComponent>().Texture : nullptr);
    // An existing texture of the right size is kept. Anything else, including a texture that can't
    // be rendered to, is replaced, because the camera needs a render texture as its target.
    if (!stroke || stroke->Size() != size) {
      stroke = std::make_shared<RenderTexture>(size);
      tool->Replace<TextureComponent>(stroke);
    }
    Camera& camera = tool->Get<BrushToolComponent>().Controller->Camera();
    camera.clear = ClearMode::Color;
    // Clearing to full transparency at each render leaves only the newest segment in the stroke
    // texture.
    camera.background = Color::White().WithAlpha(0);
    camera.target = stroke;
  }
}

FreePaintingHandlerSystem::FreePaintingHandlerSystem(Pools& pools, Node& canvas)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<SpriteTouchInfoComponent, TouchDownComponent>())),
      _transform(canvas) {}

void FreePaintingHandlerSystem::React(const Entities& entities) {
  // Only the first touch of a batch steers the brush.
  const Entity& touch = *entities.front();
  const UiRect& canvas = UiRect::Of(*_transform);
  const Rect area = canvas.LocalRect();
  const std::optional<Vec2> point = canvas.FromScreen(touch.Get<SpriteTouchInfoComponent>().TouchPosition);
  for (const auto& tool : _pools.painting.Group<BrushToolComponent, TargetRenderTextureComponent>().Members()) {
    // The trigger has no filter behind it, so the finger may have been lifted before this runs.
    // The old position is then dropped, so that it doesn't carry over to the next touch.
    if (!touch.Has<TouchDownComponent>()) {
      tool->RemoveIfPresent<PositionComponent>();
    } else if (point && area.Contains(*point)) {
      const Camera& camera = tool->Get<BrushToolComponent>().Controller->Camera();
      // Scales the point to the range 0 to 1 before the camera converts it. In an area from (-400,
      // -300) with size (800, 600), the point (0, 150) becomes (0.5, 0.75).
      tool->Replace<NewPositionComponent>(Vec2(camera.ViewportToWorld(Vec3((*point - area.Min()) / area.Size(), 0))));
    }
  }
}

void PaintingTargetCanvas::Describe(Type<PaintingTargetCanvas>& type) {
  type.Field("_aspectElements", &PaintingTargetCanvas::_aspectElements);
}

void PaintingTargetCanvas::OnCreate() {
  for (const auto& fitter : _aspectElements) fitter->SetRatio(ScreenSize().x / ScreenSize().y);
}

}  // namespace Tintwork
