/*
 * Finds where a ray meets the node's plane, then tests that point against the outline in the
 * node's own space.
 */
#include "engine/physics/flat_colliders.h"

#include "engine/core/type.h"

namespace engine {

std::optional<float> FlatCollider::Intersect(Vec3 origin, Vec3 direction) const {
  const Node& node = GetNode();
  const Vec3 normal = node.Rotation() * Vec3(0, 0, 1);
  const float approach = glm::dot(direction, normal);
  // A ray parallel to the plane has no single meeting point, and a zero scale cannot be undone by
  // ToLocal.
  if (approach == 0 || node.Scale().x == 0 || node.Scale().y == 0) return std::nullopt;
  // From z = 10 along (0, 0, -2) to a plane at 0, this is -10 / -2 = 5 lengths.
  const float distance = glm::dot(node.ToWorld(center) - origin, normal) / approach;
  const bool hit = distance >= 0 && LocalOutline().Contains(node.ToLocal(origin + direction * distance) - center);
  return hit ? std::optional(distance) : std::nullopt;
}

void RectCollider::Describe(Type<RectCollider>& type) {
  type.Base<Collider>().Field("size", &RectCollider::size).Main("size");
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
  type.Base<Collider>().Field("radius", &CircleCollider::radius).Main("radius");
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
  type.Base<Collider>().Field("points", &PolygonCollider::points).Main("points");
}

}  // namespace engine
