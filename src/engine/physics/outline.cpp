/*
 * Treats an outline as a closed polygon whose last corner joins the first. Containment, distance
 * and overlap walk its edges through AnyEdge; an empty outline contains nothing, overlaps nothing
 * and is infinitely far away.
 */
#include "engine/physics/outline.h"

#include <limits>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The cross product's sign tells the side of a line. Segments cross when each straddles the
// other's.
bool Straddles(Vec2 from, Vec2 to, Vec2 a, Vec2 b) {
  return (Cross(to - from, a - from) > 0) != (Cross(to - from, b - from) > 0);
}

template <class Test>
bool AnyEdge(const std::vector<Vec2>& points, Test test) {
  for (size_t i = 0; i < points.size(); ++i) {
    if (test(points[i], points[(i + 1) % points.size()])) return true;
  }
  return false;
}

}  // namespace

Outline Outline::Box(Vec2 size) {
  const Vec2 half = size / 2.f;
  return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

Outline Outline::Round(float radius, Vec2 reach) {
  constexpr int kCorners = 32;
  Outline outline;
  for (int i = 0; i < kCorners; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kCorners;
    const Vec2 direction(std::cos(angle), std::sin(angle));
    // A reach pushes the two halves apart into a capsule: radius 1 and reach (2, 0) span x from -3
    // to 3.
    outline.points.push_back(direction * radius + (glm::dot(direction, reach) < 0 ? -reach : reach));
  }
  return outline;
}

Rect Outline::Bounds() const {
  if (points.empty()) return {};
  Vec2 min = points[0];
  Vec2 max = points[0];
  for (const Vec2 point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::Between(min, max);
}

bool Outline::Contains(Vec2 point) const {
  bool inside = false;
  AnyEdge(points, [&](Vec2 a, Vec2 b) {
    // Counts the edges to the right of the point: an odd number means inside. Level edges fail the
    // first test, so the division never meets a zero.
    inside ^= (a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
    return false;
  });
  return inside;
}

float Outline::DistanceTo(Vec2 point) const {
  if (Contains(point)) return 0;
  float nearest = std::numeric_limits<float>::infinity();
  AnyEdge(points, [&](Vec2 a, Vec2 b) {
    // An edge of no length would divide by zero.
    const float along = a == b ? 0 : glm::dot(point - a, b - a) / glm::dot(b - a, b - a);
    nearest = std::min(nearest, glm::distance(point, Lerp(a, b, along)));
    return false;
  });
  return nearest;
}

bool Outline::Overlaps(const Outline& other) const {
  if (points.empty() || other.points.empty()) return false;
  // The corner tests catch a shape wholly inside the other, where no edges cross.
  return Contains(other.points[0]) || other.Contains(points[0]) || AnyEdge(points, [&](Vec2 a, Vec2 b) {
           return AnyEdge(other.points, [&](Vec2 c, Vec2 d) { return Straddles(a, b, c, d) && Straddles(c, d, a, b); });
         });
}

}  // namespace engine
