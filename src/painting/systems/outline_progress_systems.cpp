/*
 * Carries an outline from its first stroke to completion. OutlineChangeSystem gives an active
 * outline one flag for each point, UpdateOutlineFillingSystem sets those that the brush covers,
 * and CheckOutlineCompletionSystem marks the outline ready once enough are set. From then on
 * touches push a deadline ahead, and CheckStepCompletedSystem completes the outline when the tick
 * has passed it. A press of the finish button takes a shorter way and completes the active
 * outlines directly.
 */
#include "painting/systems/outline_progress_systems.h"

#include "engine/core/clock.h"
#include "painting/brush/brush_tool_controller.h"
#include "painting/model/config_asset.h"
#include "painting/story_engine/painting_steps.h"
#include "painting/systems/plane_geometry.h"

namespace Tintwork {
namespace {

void Cover(Entity& outline, std::span<const Vec2> segment) {
  const std::vector<Vec2>& points = outline.Get<OutlineComponent>().Points;
  std::vector<bool>& filled = outline.Get<FilledOutlineComponent>().Points;
  bool changed = false;
  for (size_t i = 0; i < points.size(); ++i) {
    // A flag that is set stays set, so the polygon test is run only for points that are still
    // open.
    if (!filled[i] && BrushUtility::ContainsPoint(segment, points[i])) filled[i] = changed = true;
  }
  // The replacement wakes the systems that wait for new flags, so it is made only when a point was
  // gained.
  if (changed) outline.Replace<FilledOutlineComponent>(std::move(filled));
}

}  // namespace

OutlineChangeSystem::OutlineChangeSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<OutlineComponent, ActiveComponent>())) {}

void OutlineChangeSystem::React(const Entities& entities) {
  for (const auto& outline : entities) {
    // The cleared flags are as many as the points, because Cover uses one index for both lists. An
    // outline that becomes active again starts from nothing.
    outline->Replace<FilledOutlineComponent>(std::vector<bool>(outline->Get<OutlineComponent>().Points.size()));
  }
}

// A segment is drawn a pass after its touch, so the second trigger is what counts a tap and the end of a stroke.
UpdateOutlineFillingSystem::UpdateOutlineFillingSystem(Pools& pools)
    : ReactiveSystem(pools.painting, {OnAdded(AllOf<BrushComponent, ViewportPositionComponent, ToolSizeComponent>()),
                                      OnAdded(AllOf<BrushComponent, PositionComponent>())}),
      _activeOutlines(pools.painting.Group<ActiveComponent, OutlineComponent, FilledOutlineComponent>()) {}

void UpdateOutlineFillingSystem::React(const Entities& entities) {
  for (const auto& tool : entities) {
    for (const auto& outline : _activeOutlines.Members()) {
      // Coordinates mean nothing on another page.
      if (outline->Get<TargetRenderTextureComponent>().RenderTexture !=
          tool->Get<TargetRenderTextureComponent>().RenderTexture)
        continue;
      Cover(*outline, tool->Get<BrushToolComponent>().Controller->UvVertices());
    }
  }
}

CheckOutlineCompletionSystem::CheckOutlineCompletionSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting,
                          OnAdded(AllOf<FilledOutlineComponent>().NoneOf<ReadyForCompletedComponent>()),
                          AllOf<OutlineComponent, FilledOutlineComponent>()) {}

void CheckOutlineCompletionSystem::React(const Entities& entities) {
  for (const auto& outline : entities) {
    const std::vector<bool>& filled = outline->Get<FilledOutlineComponent>().Points;
    // In double precision, 0.8f of 10 would be a hair more than 8.
    const float needed =
        outline->Get<SkeletonPaintingStepComponent>().Controller->Threshold * static_cast<float>(filled.size());
    // With a Threshold of 0.5 and 7 points, 3.5 are needed, so the fourth covered point makes the
    // outline ready. Without any points, 0 of 0 is enough at once.
    if (needed <= static_cast<float>(std::count(filled.begin(), filled.end(), true)))
      outline->Set<ReadyForCompletedComponent>();
  }
}

TimeOutBeforeTransitionToNextStateSystem::TimeOutBeforeTransitionToNextStateSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<SpriteTouchInfoComponent>())) {}

void TimeOutBeforeTransitionToNextStateSystem::React(const Entities&) {
  // The product is cut to whole ticks: a TimeToWait of 1.5 at 60 frames a second gives 90.
  const auto quietTicks =
      static_cast<int64_t>(_pools.Config().TimeToWait * static_cast<float>(Use<Clock>().targetFrameRate));
  for (const auto& outline : _pools.painting.Group<ReadyForCompletedComponent, OutlineComponent>().Members()) {
    // Each reported touch moves the deadline on. With 90 quiet ticks, a touch at tick 200 sets it
    // to 290, and the step completes at tick 291 if no other touch follows.
    outline->Replace<TargetTickComponent>(_pools.painting.Get<TickComponent>().currentTick + quietTicks);
  }
}

CheckStepCompletedSystem::CheckStepCompletedSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<TickComponent>())) {}

void CheckStepCompletedSystem::React(const Entities& entities) {
  const int64_t now = entities.front()->Get<TickComponent>().currentTick;
  for (const auto& outline :
       _pools.painting.Group<OutlineComponent, TargetTickComponent, ReadyForCompletedComponent>().Members()) {
    if (outline->Get<TargetTickComponent>().TargetTick < now) outline->Set<StepCompleted>();
  }
}

ClickOutlineCompletedButtonSystem::ClickOutlineCompletedButtonSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.uI, OnAdded(AllOf<StepCompleted>())) {}

void ClickOutlineCompletedButtonSystem::React(const Entities& entities) {
  // In the UI pool StepCompleted stands for the press itself, so its entity is marked for removal
  // once it has been seen. In the painting pool the same component completes an outline.
  for (const auto& press : entities) press->Set<DestroyComponent>();
  for (const auto& outline : _pools.painting.Group<OutlineComponent, ActiveComponent>().Members())
    outline->Set<StepCompleted>();
}

}  // namespace Tintwork
