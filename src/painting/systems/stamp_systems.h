// Stamps as entities that the touch places and moves. Free painting does this with its stamp strip instead, so no list
// holds these. Positions are in the world.
#pragma once

#include "painting/systems/pool_systems.h"

namespace Tintwork {

// A press places the chosen stamp, or takes it if it is already there. It then follows the finger, and a second finger
// scales and turns it.
class StampControlSystem : public ReactivePoolsSystem {
 public:
  explicit StampControlSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
  Entity& TakeStamp(int index, Vec2 position);
  void PinchAndTwist(Entity& stamp) const;
  Vec2 WorldPoint(Vec2 screenPoint) const;
};

// Gives a placed stamp its node, and takes it off the panels.
class CreateStampSystem : public ReactivePoolsSystem {
 public:
  explicit CreateStampSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

// Moves the held stamp as far as the finger has moved.
class DragStampSystem : public ReactivePoolsSystem {
 public:
  explicit DragStampSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

}  // namespace Tintwork
