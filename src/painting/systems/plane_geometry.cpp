#include "painting/systems/plane_geometry.h"

namespace Tintwork::BrushUtility {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool IsInTriangle(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 target) {
  const auto [least, most] =
      std::minmax({Cross(p1 - target, p2 - p1), Cross(p2 - target, p3 - p2), Cross(p3 - target, p1 - p3)});
  return least >= 0 || most <= 0;
}

Vec2 GetPointInTriangleFromUV(Vec2 targetUV, std::span<const Vec2> uvVertices, std::span<const Vec2> vertices,
                              size_t index1, size_t index2, size_t index3) {
  const Vec2 u1 = uvVertices[index1] - targetUV;
  const Vec2 u2 = uvVertices[index2] - targetUV;
  const Vec2 u3 = uvVertices[index3] - targetUV;
  return (vertices[index1] * Cross(u2, u3) + vertices[index2] * Cross(u3, u1) + vertices[index3] * Cross(u1, u2)) /
         Cross(u1 - u2, u1 - u3);
}

bool ContainsPoint(std::span<const Vec2> polyPoints, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = polyPoints.size() - 1; i < polyPoints.size(); j = i++) {
    const Vec2 a = polyPoints[i];
    const Vec2 b = polyPoints[j];
    if ((a.y <= p.y) != (b.y <= p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

}  // namespace Tintwork::BrushUtility
