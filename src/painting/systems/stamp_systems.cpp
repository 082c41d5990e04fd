/*
 * Moves stamps by passing goals between three reactive systems. On a tick, StampControlSystem
 * finds or creates the pressed stamp and writes the finger's position as its NewPositionComponent.
 * CreateStampSystem builds a node for a stamp that has no instance, and DragStampSystem applies
 * the goal and removes it. The pinch compares PositionComponent with the goal, so it has to be
 * measured before DragStampSystem makes the two equal.
 */
#include "painting/systems/stamp_systems.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "painting/free_painting/stamp.h"
#include "painting/model/config_asset.h"
#include "painting/screens/stamp_utility.h"

namespace Tintwork {

namespace {

// Serves as trigger and as filter: a stamp that already has its instance drops out and gets no
// second node.
Matcher StampWithoutNode() { return AllOf<StampComponent, PositionComponent>().NoneOf<StampInstanceComponent>(); }
Matcher MovedStamp() {
  return AllOf<StampInstanceComponent, ActiveComponent, PositionComponent, NewPositionComponent>();
}

}  // namespace

// Driven by the tick and not by the touch entity, so a second finger counts even while the first
// is still.
StampControlSystem::StampControlSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<TickComponent>())) {}

void StampControlSystem::React(const Entities&) {
  const Ref<Entity> touch = _pools.painting.Group<SpriteTouchInfoComponent, TouchDownComponent>().First();
  const Ref<Entity> held = _pools.painting.Group<StampComponent, ActiveComponent>().First();
  if (!touch || !_pools.uI.Has<CurrentStampIndex>()) {
    // The second finger's position goes too, so that the next hold does not measure its pinch from
    // this one.
    if (held) held->Set<ActiveComponent>(false).RemoveIfPresent<Position2Component>();
    return;
  }
  const Vec2 position = WorldPoint(touch->Get<SpriteTouchInfoComponent>().TouchPosition);
  // A held stamp comes before the chosen index, so a new choice during a press does not swap the
  // stamp under the finger.
  Entity& stamp = held ? *held : TakeStamp(_pools.uI.Get<CurrentStampIndex>().Index, position);
  stamp.Replace<NewPositionComponent>(position);

  const std::vector<Finger>& fingers = Use<Input>().Fingers();
  if (fingers.size() < 2 || !fingers[1].IsDown()) {
    stamp.RemoveIfPresent<Position2Component>();
    return;
  }
  stamp.Replace<NewPosition2Component>(WorldPoint(fingers[1].position));
  // On the second finger's first tick there is no earlier position to compare with, so that tick
  // only records one.
  if (stamp.Has<Position2Component, StampInstanceComponent>()) PinchAndTwist(stamp);
  stamp.Replace<Position2Component>(stamp.Get<NewPosition2Component>().Position).Remove<NewPosition2Component>();
}

Entity& StampControlSystem::TakeStamp(int index, Vec2 position) {
  const Entities placed = _pools.painting.Group<StampComponent, IndexComponent>().Members();
  // One entity stands for each index, so pressing again with the same choice finds the stamp
  // instead of adding another.
  const auto known =
      std::ranges::find(placed, index, [](const Ref<Entity>& stamp) { return stamp->Get<IndexComponent>().Index; });
  const StampDesc& desc = _pools.uI.Get<AvailableStampsComponent>().Stamps.at(index);
  Entity& stamp = known != placed.end()
                      ? **known
                      : _pools.painting.CreateEntity().Add<StampComponent>(desc).Add<IndexComponent>(index);
  // For a stamp already placed, this moves the reference point and not the node. The goal that
  // follows equals it, so the first drag is zero and the stamp does not jump to the finger.
  return stamp.Replace<PositionComponent>(position).Set<ActiveComponent>();
}

void StampControlSystem::PinchAndTwist(Entity& stamp) const {
  const ConfigAsset& config = _pools.Config();
  const Vec2 prev1 = stamp.Get<PositionComponent>().Position, new1 = stamp.Get<NewPositionComponent>().Position;
  const Vec2 prev2 = stamp.Get<Position2Component>().Position, new2 = stamp.Get<NewPosition2Component>().Position;
  Stamp& instance = *stamp.Get<StampInstanceComponent>().Stamp;

  // Fingers that go from 2 apart to 2.5 apart give a pinch of 0.5; a negative value shrinks the
  // stamp.
  const float pinch = glm::distance(new1, new2) - glm::distance(prev1, prev2);
  if (std::abs(pinch) > config.MinPinchDistance) instance.Grow(pinch * config.PinchRatio * config.ZoomModifier);
  // The remainder takes the short way round: from 359 to 1 the difference is -358, which becomes a
  // turn of 2.
  const float turn =
      std::remainder(StampUtility::RotateAngle(new1, new2) - StampUtility::RotateAngle(prev1, prev2), 360.f);
  if (std::abs(turn) > config.MinTurnAngle) instance.Turn(turn * config.PinchTurnRatio);
}

Vec2 StampControlSystem::WorldPoint(Vec2 screenPoint) const {
  return _pools.uI.EntityWith<AvailableStampsComponent>()->Get<CameraComponent>().Camera->ScreenToPlane(screenPoint);
}

CreateStampSystem::CreateStampSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(StampWithoutNode()), StampWithoutNode()) {}

void CreateStampSystem::React(const Entities& entities) {
  for (const auto& entity : entities) {
    const StampDesc desc = entity->Get<StampComponent>().Desc;
    Node& node = Instantiate(*desc.StampTemplate);
    node.SetActive(true);
    node.SetPosition(Vec3(entity->Get<PositionComponent>().Position, 0));
    node.Require<Stamp>().Init(*entity);
    for (const auto& listener : _pools.uI.Group<StampPanelListenerComponent>().Members())
      listener->Get<StampPanelListenerComponent>().StampPanel->HideStamp(desc);
  }
}

DragStampSystem::DragStampSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(MovedStamp()), MovedStamp()) {}

void DragStampSystem::React(const Entities& entities) {
  for (const auto& stamp : entities) {
    // Only the finger's travel is added: with the node at (5, 5) and the finger going from (2, 2)
    // to (3, 2), the node ends at (6, 5).
    const Vec2 next = stamp->Get<NewPositionComponent>().Position;
    Node& node = stamp->Get<StampInstanceComponent>().Stamp->GetNode();
    node.SetPosition(node.Position() + Vec3(next - stamp->Get<PositionComponent>().Position, 0));
    // With the goal removed, the stamp leaves MovedStamp, and the next goal counts as an addition
    // again.
    stamp->Remove<NewPositionComponent>().Replace<PositionComponent>(next);
  }
}

}  // namespace Tintwork
