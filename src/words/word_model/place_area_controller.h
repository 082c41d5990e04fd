// The floor where a dropped part may lie: the bounds of its node's collider.
#pragma once

#include "engine/physics/collider.h"
#include "foundation/scene_di/scene_object.h"
#include "words/play_field/movable_object.h"

namespace Vyx::Puzzle {

class PlaceAreaController : public SceneObject {
 public:
  void ApplyAlligment(const MovableObject& part) const {
    const Rect area = Require<Collider>().Bounds();
    const Vec3 position = part.GetNode().Position();
    part.GetNode().SetPosition(Vec3(glm::clamp(Vec2(position), area.Min(), area.Max()), position.z));
  }
};

}  // namespace Vyx::Puzzle
