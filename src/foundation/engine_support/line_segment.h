// Straight segments in the plane and in space. One no longer than Epsilon has no length and no direction.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine {

template <class V>
class LineSegment {
 public:
  static constexpr float Epsilon = 1e-6f;

  LineSegment(V bgn, V end) { Set(bgn, end); }
  LineSegment(V bgn, V direction, float length) { Set(bgn, direction, length); }

  void Set(V bgn, V end) {
    Set(bgn, Normalized(end - bgn), glm::length(end - bgn));
    _vector = end - bgn;
  }

  // The direction is taken as it is.
  void Set(V bgn, V direction, float length) {
    _bgn = bgn;
    _direction = length > Epsilon ? direction : V(0);
    _length = length > Epsilon ? length : 0;
    _vector = _direction * _length;
  }

  V Bgn() const { return _bgn; }
  V End() const { return Point(1); }
  V Center() const { return Point(0.5f); }
  float Length() const { return _length; }
  V Direction() const { return _direction; }
  V Vector() const { return _vector; }
  V Point(float t) const { return _bgn + _vector * t; }
  // The `t` of the nearest point of its line, not clamped.
  float Projection(V pt) const { return _length > 0 ? glm::dot(pt - _bgn, _direction) / _length : 0; }

 private:
  V _bgn;
  V _vector;
  V _direction;
  float _length;
};

using LineSegment3 = LineSegment<Vec3>;

class LineSegment2 : public LineSegment<Vec2> {
 public:
  using LineSegment::LineSegment;

  // Positive for a point on the left.
  float Cross(Vec2 pt) const;

  // Parallel things never meet. A failure leaves the largest float in both coordinates.
  static bool Intersection(const LineSegment2& s1, const LineSegment2& s2, Vec2& intersection);
  static bool Intersection(const LineSegment2& s1, Vec2 linePt, Vec2 lineDir, Vec2& intersection);
  bool Intersection(const LineSegment2& other, Vec2& intersection) const {
    return Intersection(*this, other, intersection);
  }
  bool Intersection(Vec2 linePt, Vec2 lineDir, Vec2& intersection) const {
    return Intersection(*this, linePt, lineDir, intersection);
  }

  std::string ToString() const;
};

}  // namespace Vyx::Engine
