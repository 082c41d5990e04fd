/*
 * Finds triangles in a mesh and carries points between its texture coordinates and its positions.
 * FindTriangle searches either set of corners, and GetPointInTriangleFromUV does the mapping with
 * barycentric weights, in both directions.
 */
#include "painting/systems/plane_geometry.h"

namespace Tintwork::BrushUtility {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

template <class Corners>
std::optional<Triangle> FindTriangle(const Mesh& mesh, const Corners& corners, Vec2 point) {
  // Adding 2 to i, rather than taking it from the size, keeps an empty list from wrapping around.
  // Leftover indices that make no full triangle are ignored.
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const size_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
    if (PointInTriangle(point, corners[a], corners[b], corners[c])) return Triangle{a, b, c};
  }
  return std::nullopt;
}

}  // namespace

bool IsInTriangle(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 target) {
  // For corners (0,0), (4,0) and (0,4), the point (1,1) gives 4, 8 and 4 and is inside, while
  // (5,0) gives 0, -4 and 20, and the mixed signs put it outside.
  const auto [least, most] = std::minmax({Sign(target, p1, p2), Sign(target, p2, p3), Sign(target, p3, p1)});
  return least >= 0 || most <= 0;
}

Vec2 GetPointInTriangleFromUV(Vec2 targetUV, std::span<const Vec2> uvVertices, std::span<const Vec2> vertices,
                              size_t index1, size_t index2, size_t index3) {
  const Vec2 u1 = uvVertices[index1] - targetUV;
  const Vec2 u2 = uvVertices[index2] - targetUV;
  const Vec2 u3 = uvVertices[index3] - targetUV;
  // The divisor is the sum of the three weights, so the winding cancels out, but the source
  // triangle must have an area. For uv corners (0,0), (1,0) and (0,1) and a target of (0.25, 0.5),
  // the weights are 0.25, 0.25 and 0.5.
  return (vertices[index1] * Cross(u2, u3) + vertices[index2] * Cross(u3, u1) + vertices[index3] * Cross(u1, u2)) /
         Cross(u1 - u2, u1 - u3);
}

bool ContainsPoint(std::span<const Vec2> polyPoints, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = polyPoints.size() - 1; i < polyPoints.size(); j = i++) {
    const Vec2 a = polyPoints[i];
    const Vec2 b = polyPoints[j];
    // The first test also rules out level edges, whose ends have the same y, and so keeps the
    // divisor from being zero.
    if ((a.y <= p.y) != (b.y <= p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

float Sign(Vec2 p1, Vec2 p2, Vec2 p3) { return Cross(p2 - p1, p3 - p2); }

std::optional<Triangle> GetTriangleForUv(const Mesh& mesh, Vec2 uv) { return FindTriangle(mesh, mesh.uvs, uv); }

Vec2 GetUvInTriangleFromPoint(const Mesh& mesh, const Triangle& triangle, Vec2 point) {
  const std::vector<Vec2> flat(mesh.vertices.begin(), mesh.vertices.end());
  return GetPointInTriangleFromUV(point, flat, mesh.uvs, triangle[0], triangle[1], triangle[2]);
}

std::optional<Vec2> GetUvInMesh(const Mesh& mesh, Vec2 point) {
  const auto triangle = FindTriangle(mesh, mesh.vertices, point);
  return triangle ? std::optional(GetUvInTriangleFromPoint(mesh, *triangle, point)) : std::nullopt;
}

}  // namespace Tintwork::BrushUtility
