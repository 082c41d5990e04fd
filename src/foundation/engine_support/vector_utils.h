// Interpolation, directions and areas.
#pragma once

#include "engine/core/math.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine::VectorUtils {

inline constexpr float VectorEqualityEpsilon = 0.001f;

inline Vec3 Linear(float v, float x1, float x2, Vec3 y1, Vec3 y2) { return (y2 - y1) * (v - x1) / (x2 - x1) + y1; }
inline Vec3 LinearClamp(float v, float x1, float x2, Vec3 y1, Vec3 y2) { return Lerp(y1, y2, (v - x1) / (x2 - x1)); }
// In radians.
inline Vec2 MakeByAngle(float angle, float magnitude) { return Vec2(std::cos(angle), std::sin(angle)) * magnitude; }

// By the cross product, which unlike a formula of the sides stays exact for points in a line.
inline float TriangleArea(Vec2 pt1, Vec2 pt2, Vec2 pt3) {
  const Vec2 a = pt2 - pt1;
  const Vec2 b = pt3 - pt1;
  return std::abs(a.x * b.y - a.y * b.x) / 2;
}

// Whether the directions agree, whatever the lengths.
inline bool Equals(Vec3 v, Vec3 other, float epsilon = VectorEqualityEpsilon) {
  return glm::dot(Normalized(v), Normalized(other)) >= 1 - epsilon;
}

}  // namespace Vyx::Engine::VectorUtils
