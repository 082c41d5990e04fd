/*
 * Gives draggable things their shared geometry: standing on a place, following the finger and
 * testing for a pan.
 */
#include "maths/input/movable_object.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Vyx::Arithmetic {

void PlaceOn(Node& node, Node& place) {
  node.SetParent(&place);
  node.SetLocalPosition(Vec3(0));
}

int& MovableObject::SortingOrder() const { return Require<Renderer>().sortingOrder; }

// Tests the node's centre, edges included: a pan at x = 5 with scale 2 takes it from 3 to 7.
bool MovableObject::IsEnteredScaleSlot(const Node& pan) const {
  const Vec3 apart = GetNode().Position() - pan.Position();
  return !FakeDrop && std::abs(apart.x) <= pan.LocalScale().x && std::abs(apart.y) <= pan.LocalScale().y;
}

void MovableObject::FollowFinger(Vec2 position, Vec3 offset) const {
  GetNode().SetPosition(Camera::Main()->ScreenToPlane(position, GetNode().Position().z) + offset);
}

}  // namespace Vyx::Arithmetic
