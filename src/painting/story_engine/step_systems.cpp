/*
 * Carries a skeleton step from activation to brush movement. When a step becomes active, its
 * targets become outline entities that share one paint texture per atlas page. Touches are then
 * mapped from the screen through the skeleton's pose to the page, and on to the brush's own
 * camera. Copy steps take no touches: they copy a material, complete and advance the animator.
 */
#include "painting/story_engine/step_systems.h"

#include "engine/animation/animator.h"
#include "painting/brush/brush_tool_controller.h"
#include "painting/model/constants.h"
#include "painting/story_engine/outline_points.h"
#include "painting/story_engine/step_collection.h"
#include "painting/systems/brush_utility.h"

namespace Tintwork {

namespace {

// Everything on one atlas page is painted into one texture, so paint survives from step to step.
std::shared_ptr<RenderTexture> RenderTextureFor(EntityPool& painting, const std::shared_ptr<Texture>& page) {
  // Pages are compared by pointer, and entities with a brush tool are left out of the search.
  for (const auto& known :
       painting.Group(AllOf<TargetRenderTextureComponent, TextureComponent>().NoneOf<BrushToolComponent>()).Members()) {
    if (known->Get<TextureComponent>().Texture == page) return known->Get<TargetRenderTextureComponent>().RenderTexture;
  }
  // The same size as the page, so one UV means the same place on both.
  auto paint = std::make_shared<RenderTexture>(page->Size());
  painting.CreateEntity().Add<TextureComponent>(page).Add<TargetRenderTextureComponent>(paint);
  return paint;
}

}  // namespace

// The outline entities made in `React` have neither a rect transform nor a step collection, so
// they do not set this system off again.
OutlineChangeSetupMeshControllerSystem::OutlineChangeSetupMeshControllerSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting,
                          OnAdded(AllOf<ActiveComponent, SkeletonPaintingStepComponent, RectTransformComponent,
                                        StepCollectionComponent>())) {}

void OutlineChangeSetupMeshControllerSystem::React(const Entities& entities) {
  for (const auto& entity : entities) {
    SkeletonPaintingStep& step = *entity->Get<SkeletonPaintingStepComponent>().Controller;
    for (const SkeletonTarget& authored : step.Targets) {
      // The outline works on its own copy, so the step's target keeps its authored values and does
      // not take on cached ones.
      const auto target = std::make_shared<SkeletonTarget>(authored);
      // Must come before the texture, rectangle and points below are read, as they come from the
      // cached attachment.
      target->CacheValues();
      const auto paint = RenderTextureFor(_pools.painting, target->CurrentTexture());
      const auto materials = entity->Get<StepCollectionComponent>().Steps->SetMaterial(paint, target->CurrentTexture());
      step.SkeletonAnimator->SetSlotMaterial(target->TargetSlot, materials.edit);
      const PixelRect& rect = target->CurrentRect();
      // The rectangle tells where on the shared paint this slot lies. Authored points win, and the
      // spreading, which reads pixels back, runs just when there are none.
      _pools.painting.CreateEntity()
          .Add<TargetRenderTextureComponent>(paint)
          .Add<RectComponent>(rect.x, rect.y, rect.width, rect.height)
          .Add<TextureSizeComponent>(rect.width, rect.height)
          .Add<OutlineComponent>(target->UvPoints.empty() ? SpreadOutlinePoints(*target) : target->UvPoints)
          .Add<SkeletonPaintingStepComponent>(step)
          .Add<SkeletonTargetComponent>(target)
          .Set<ActiveComponent>();
    }
  }
}

CopyOutlineStepEnterSystem::CopyOutlineStepEnterSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<CopyStepComponent, ActiveComponent>())) {}

void CopyOutlineStepEnterSystem::React(const Entities& entities) {
  for (const auto& step : entities) {
    // The material is copied before the trigger, so the slots are already dressed when the
    // animator moves on.
    step->Get<CopyStepComponent>().CopySkeletonPaintingStep->Copy();
    // Clearing the active mark lets a later activation count as an addition and run the step
    // again.
    step->Set<ActiveComponent>(false).Set<StepCompleted>();
    // The animator is on the character's entity, not on the step's, hence the way through the
    // collection.
    step->Get<StepCollectionComponent>().Steps->Entity->Get<AnimatorComponent>().Animator->SetTrigger(
        AnimatorConstants::NextKey);
  }
}

StoryInputHandlerSystem::StoryInputHandlerSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting,
                          OnAddedOrRemoved(AllOf<TouchDownComponent, SpriteTouchInfoComponent>())) {}

void StoryInputHandlerSystem::React(const Entities& entities) {
  const EntityGroup& outlines =
      _pools.painting
          .Group<OutlineComponent, ActiveComponent, BrushToolComponent, RectComponent, SkeletonTargetComponent>();
  for (const auto& touch : entities) {
    // A touch goes to every outline in the group, so one finger can paint several slots of a step.
    for (const auto& outline : outlines.Members()) {
      if (touch->Has<TouchDownComponent>()) {
        MoveBrush(*outline, touch->Get<SpriteTouchInfoComponent>().TouchPosition);
      } else {
        // With no position left behind, the next press does not carry on from where this one
        // ended.
        outline->RemoveIfPresent<PositionComponent>().RemoveIfPresent<NewPositionComponent>();
      }
    }
  }
}

void StoryInputHandlerSystem::MoveBrush(Entity& outline, Vec2 touch) const {
  SkeletonTarget& target = *outline.Get<SkeletonTargetComponent>().Target;
  // This is the story's camera, which the step's entity holds and the outline does not. The
  // brush's camera comes in further down.
  const Camera& view = *outline.Get<SkeletonPaintingStepComponent>().Controller->Entity->Get<CameraComponent>().Camera;
  // The skeleton may have moved since the last touch, and `SpotAt` would otherwise test the old
  // pose.
  target.NoAllocUpdateData();
  const SkeletonTarget::Spot spot = target.SpotAt(WorldPoint(view, touch, target.SkeletonAnimator->GetNode()));
  if (!spot.inside && !PaintsOutside(target)) return;

  const Rect rect = BrushUtility::ToRect(outline.Get<RectComponent>());
  // From page to rectangle: with a page of 1024 by 1024, a rectangle at (256, 512) of 256 by 256
  // and a UV of (0.375, 0.625), the pixel is (384, 640) and the result (0.5, 0.5). Beyond the
  // rectangle it falls below 0 or above 1.
  const Vec2 viewport = (spot.uv * Vec2(target.CurrentTexture()->Size()) - rect.Min()) / rect.Size();
  const Vec2 position = outline.Get<BrushToolComponent>().Controller->Camera().ViewportToWorld(Vec3(viewport, 0));
  outline.Replace<NewPositionComponent>(position).Replace<ViewportPositionComponent>(viewport);
}

Vec3 OthographicStoryInputHandlerSystem::WorldPoint(const Camera& camera, Vec2 touch, const Node&) const {
  // Any depth will do for a view along z, since the point's x and y are the same at each.
  return camera.ScreenToWorld(Vec3(touch, 0));
}

Vec3 PerspectiveStoryInputHandlerSystem::WorldPoint(const Camera& camera, Vec2 touch, const Node& skeleton) const {
  const Ray ray = camera.ScreenRay(touch);
  // How far along the ray the skeleton's z plane lies: from z -10 to a skeleton at 0 with a
  // direction z of 0.5, it is 20. A ray parallel to the plane gives 0, which avoids dividing by
  // zero.
  const float distance = ray.direction.z == 0 ? 0 : (skeleton.Position().z - ray.origin.z) / ray.direction.z;
  // With the plane behind the camera or never met, the result is a fixed point that does not
  // depend on the touch.
  return distance > 0 ? ray.At(distance) : Vec3(0, 0, -1);
}

bool PerspectiveStoryInputHandlerSystem::PaintsOutside(const SkeletonTarget& target) const {
  // When true, `MoveBrush` goes on even though the spot is off the triangles.
  return target.IgnoreInside;
}

}  // namespace Tintwork
