/*
 * Meets rays with boxes, spheres and capsules. SolidCollider::Intersect carries the ray into the
 * node's space and each shape solves it there, the sphere and the capsule through the same sphere
 * test. Results are multiples of the direction given, which is never normalized on the way, so a
 * distance found in local space holds in the world too.
 */
#include "engine/physics/solid_colliders.h"

#include <limits>

#include "engine/core/type.h"

namespace engine {
namespace {

std::optional<float> IntersectSphere(Vec3 origin, Vec3 direction, float radius) {
  if (glm::length(origin) <= radius) return 0;
  const float speedSquared = glm::dot(direction, direction);
  // A capsule's ray that runs along its axis has no direction left across it; from outside the
  // tube it can never enter.
  if (speedSquared == 0) return std::nullopt;
  const float closest = -glm::dot(origin, direction) / speedSquared;
  const float miss = glm::length(origin + direction * closest);
  if (closest < 0 || miss > radius) return std::nullopt;
  // Steps back from the closest approach by half the chord. From 5 away, straight at a sphere of
  // radius 1, a direction of length 0.5 gives 10 - sqrt(1 / 0.25) = 8.
  return closest - std::sqrt((radius * radius - miss * miss) / speedSquared);
}

}  // namespace

std::optional<float> SolidCollider::Intersect(Vec3 origin, Vec3 direction) const {
  const Mat4& toWorld = GetNode().WorldMatrix();
  // A node scaled to nothing along some axis has no inverse, so rays miss it.
  if (glm::determinant(toWorld) == 0) return std::nullopt;
  const Mat4 toLocal = glm::inverse(toWorld);
  // The 1 lets the node's translation act on the origin; the 0 keeps it off the direction.
  return IntersectLocal(Vec3(toLocal * Vec4(origin, 1)) - center, toLocal * Vec4(direction, 0));
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::size).Main("size");
}

std::optional<float> BoxCollider::IntersectLocal(Vec3 origin, Vec3 direction) const {
  // Starting from 0 makes a ray from inside hit at once, and rejects a box that lies wholly
  // behind.
  float enters = 0;
  float leaves = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const float half = std::abs(size[i]) / 2;
    if (direction[i] == 0) {
      if (std::abs(origin[i]) > half) return std::nullopt;
      continue;
    }
    // Takes the sign of the direction, so -side is the face met first either way. For a half of 1,
    // going from -3 by 1 or from 3 by -1 both enter at 2 and leave at 4.
    const float side = std::copysign(half, direction[i]);
    enters = std::max(enters, (-side - origin[i]) / direction[i]);
    leaves = std::min(leaves, (side - origin[i]) / direction[i]);
  }
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius).Main("radius");
}

std::optional<float> SphereCollider::IntersectLocal(Vec3 origin, Vec3 direction) const {
  return IntersectSphere(origin, direction, radius);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>()
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("axis", &CapsuleCollider::axis);
}

Vec3 CapsuleCollider::Reach() const {
  // A height below twice the radius gives zero, which leaves a sphere.
  return Vec3(axis == 0, axis == 1, axis == 2) * std::max(0.f, height / 2 - radius);
}

// Finds where the ray enters the endless tube, and then meets the sphere at the nearest place on the axis.
std::optional<float> CapsuleCollider::IntersectLocal(Vec3 origin, Vec3 direction) const {
  const Vec3 across(axis != 0, axis != 1, axis != 2);
  const auto tube = IntersectSphere(origin * across, direction * across, radius);
  if (!tube) return std::nullopt;
  // With radius 0.5, height 2 and axis y, a ray from (-3, 0.8, 0) along x enters the tube at 2.5.
  // Its y is clamped to the cap's centre at 0.5, and that sphere is met at 3 - sqrt(0.25 - 0.09) =
  // 2.6.
  return IntersectSphere(origin - glm::clamp(origin + direction * *tube, -Reach(), Reach()), direction, radius);
}

}  // namespace engine
