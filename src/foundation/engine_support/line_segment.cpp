/*
 * Finds where segments and lines cross, using two-dimensional cross products. For two segments it
 * first compares their bounding boxes, then checks the fraction along the second, and leaves the
 * first segment and the point itself to the line overload.
 */
#include "foundation/engine_support/line_segment.h"

#include <fmt/format.h>
#include <limits>

namespace Vyx::Engine {

namespace {

using Limits = std::numeric_limits<float>;
constexpr float kSlack = LineSegment2::Epsilon;

float Wedge(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Whether the quotient exists and lies within 0..1, without dividing.
bool IsFraction(float numerator, float denominator) {
  // The denominator may be negative: -1 over -2 is accepted because -1 lies within -2..0.
  return std::abs(denominator) >= 8 * Limits::denorm_min() && numerator >= std::min(denominator, 0.f) - kSlack &&
         numerator <= std::max(denominator, 0.f) + kSlack;
}

bool IsBeyond(const LineSegment2& a, const LineSegment2& b) {
  // One axis is enough to keep the two apart. The test is one-sided, so callers need both orders.
  return glm::any(glm::greaterThan(glm::min(a.Bgn(), a.End()), glm::max(b.Bgn(), b.End()) + kSlack));
}

}  // namespace

float LineSegment2::Cross(Vec2 pt) const { return Wedge(Direction(), pt - Bgn()); }

bool LineSegment2::Intersection(const LineSegment2& s1, const LineSegment2& s2, Vec2& intersection) {
  // Set first, since the returns below can come before the other overload writes it.
  intersection = Vec2(Limits::max());
  if (IsBeyond(s1, s2) || IsBeyond(s2, s1)) return false;
  return IsFraction(Wedge(s1.Vector(), s1.Bgn() - s2.Bgn()), Wedge(s1.Vector(), s2.Vector())) &&
         Intersection(s1, s2.Bgn(), s2.Vector(), intersection);
}

bool LineSegment2::Intersection(const LineSegment2& s1, Vec2 linePt, Vec2 lineDir, Vec2& intersection) {
  // For (0, 0) to (4, 0) and a line through (1, -1) along (0, 1), this is -1 over -4, so the point
  // is a quarter along, at (1, 0).
  const float numerator = Wedge(s1.Bgn() - linePt, lineDir);
  const float denominator = Wedge(lineDir, s1.Vector());
  const bool meets = IsFraction(numerator, denominator);
  intersection = meets ? s1.Point(numerator / denominator) : Vec2(Limits::max());
  return meets;
}

std::string LineSegment2::ToString() const {
  return fmt::format("({:.1f}, {:.1f}),({:.1f}, {:.1f})", Bgn().x, Bgn().y, End().x, End().y);
}

}  // namespace Vyx::Engine
