/*
 * Turns pointer input into brush strokes through components. TouchHandlerSystem keeps one touch
 * entity up to date, BrushEnablerSystem switches the tools as its TouchDownComponent comes and
 * goes, and ChangeBrushPositionSystem turns a tool's new position into a segment.
 */
#include "painting/systems/touch_systems.h"

#include "engine/input/pointers.h"
#include "painting/brush/brush_tool_controller.h"

namespace Tintwork {

TouchHandlerSystem::TouchHandlerSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<TickComponent>())) {}

// React dereferences this entity without a check, so it has to exist before the first tick.
void TouchHandlerSystem::Initialize() { _pools.painting.Replace<SpriteTouchInfoComponent>(Vec3(0)); }

void TouchHandlerSystem::React(const Entities&) {
  Entity& touch = *_pools.painting.EntityWith<SpriteTouchInfoComponent>();
  const Input& input = Use<Input>();
  const Vec3 position(input.PointerPosition(), 0);
  if (!touch.Has<TouchDownComponent>()) {
    // The interface is tested only as the press begins, so a finger that slides off a button does
    // not start a stroke.
    if (input.PointerWentDown() && !IsPointerOverUi())
      touch.Replace<SpriteTouchInfoComponent>(position).Set<TouchDownComponent>();
  } else if (!input.IsPointerDown()) {
    // Not the moment of release, which passes unseen while this system is off.
    touch.Replace<SpriteTouchInfoComponent>(position).Set<TouchDownComponent>(false);
  } else if (position != touch.Get<SpriteTouchInfoComponent>().TouchPosition) {
    // A still finger writes nothing, so systems that react to the touch are not woken for it.
    touch.Replace<SpriteTouchInfoComponent>(position);
  }
}

// The filter leaves out TouchDownComponent, since on release it is already gone and the tools must
// still be switched off.
BrushEnablerSystem::BrushEnablerSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting,
                          OnAddedOrRemoved(AllOf<SpriteTouchInfoComponent, TouchDownComponent>()),
                          AllOf<SpriteTouchInfoComponent>()) {}

void BrushEnablerSystem::React(const Entities& entities) {
  for (const auto& tool : _pools.painting.Group<BrushToolComponent, TargetRenderTextureComponent>().Members()) {
    tool->Get<BrushToolComponent>().Controller->SetEnable(entities.front()->Has<TouchDownComponent>());
  }
}

ChangeBrushPositionSystem::ChangeBrushPositionSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting,
                          OnAdded(AllOf<BrushToolComponent, NewPositionComponent, TargetRenderTextureComponent>()),
                          AllOf<BrushToolComponent, NewPositionComponent>()) {}

void ChangeBrushPositionSystem::React(const Entities& entities) {
  for (const auto& tool : entities) {
    const Vec2 next = tool->Get<NewPositionComponent>().Position;
    // A tool without a position starts at its new point: (1, 1) then (3, 1) gives a dot at (1, 1),
    // then a segment from there to (3, 1).
    const Vec2 previous = tool->Has<PositionComponent>() ? tool->Get<PositionComponent>().Position : next;
    tool->Get<BrushToolComponent>().Controller->SetPosition(Vec3(next, 0), Vec3(previous, 0));
    tool->Replace<PositionComponent>(next).Remove<NewPositionComponent>().Set<BlitNowComponent>();
  }
}

}  // namespace Tintwork
