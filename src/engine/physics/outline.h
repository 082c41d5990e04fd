// A closed polygon in the plane, convex or not, and the tests that colliders are built on.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Outline {
  static Outline Box(Vec2 size);
  // A circle, or with `reach` two half circles that far to either side of the origin, joined.
  static Outline Round(float radius, Vec2 reach = Vec2(0));

  Rect Bounds() const;
  bool Contains(Vec2 point) const;
  // 0 inside.
  float DistanceTo(Vec2 point) const;
  bool Overlaps(const Outline& other) const;

  std::vector<Vec2> points;
};

}  // namespace engine
