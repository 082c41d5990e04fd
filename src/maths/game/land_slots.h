// Places on the ground: where each helper stands, and where animals run to and land.
#pragma once

#include <vector>

#include "foundation/scene_di/scene_object.h"
#include "maths/game/level_enums.h"

namespace Vyx::Arithmetic {

class HelperSlot : public Component {
 public:
  static void Describe(Type<HelperSlot>& type);

  HelpersType Helper() const { return _helper; }

 private:
  HelpersType _helper = HelpersType::Vazoz;
};

class LeftLandSlot : public Component {
 public:
  static void Describe(Type<LeftLandSlot>& type);

  Node& GetSlot(HelpersType helper) const;

 private:
  Ref<Node> _defaultSlot;
  std::vector<Ref<HelperSlot>> _slots;
};

class RightLandSlot : public SceneObject {
 public:
  static void Describe(Type<RightLandSlot>& type);

  // The first `count` spots, lowest first.
  std::vector<Vec3> GetSlotToRunPositions(size_t count) const;
  // The first `count` spots, highest first.
  std::vector<Vec3> GetSlotToJumpPositions(size_t count) const;

 private:
  std::vector<Ref<Node>> _slotsToRun;
  std::vector<Ref<Node>> _slotsToJump;
};

}  // namespace Vyx::Arithmetic
