/*
 * Converts between Euler angles in degrees and quaternions.
 */
#include "engine/core/math.h"

namespace engine {

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can carry the sine just past 1, where asin would give NaN.
  const float x = std::asin(std::clamp(-m[2][1], -1.f, 1.f));
  const bool locked = std::abs(m[2][1]) > 0.99999f;  // y and z then turn about the same axis
  // When locked, z is set to 0 and y takes the whole turn, which still gives the same rotation.
  const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const float z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
  return glm::degrees(Vec3(x, y, z));
}

}  // namespace engine
