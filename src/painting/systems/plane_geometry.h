// The plane geometry that maps between a skeleton's mesh and its atlas page.
#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "painting/names.h"

namespace Tintwork::BrushUtility {

// Edges and corners count as inside, for either winding.
bool IsInTriangle(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 target);

// The point that lies in the triangle of `vertices` as `targetUV` does in that of `uvVertices`, inside it or not.
// With the two lists swapped, it goes from a position to a texture coordinate.
Vec2 GetPointInTriangleFromUV(Vec2 targetUV, std::span<const Vec2> uvVertices, std::span<const Vec2> vertices,
                              size_t index1, size_t index2, size_t index3);

// By the even-odd rule.
bool ContainsPoint(std::span<const Vec2> polyPoints, Vec2 p);

// Positive when p1 is to the left of the way from p2 to p3, and zero on its line.
float Sign(Vec2 p1, Vec2 p2, Vec2 p3);
inline bool PointInTriangle(Vec2 point, Vec2 v1, Vec2 v2, Vec2 v3) { return IsInTriangle(v1, v2, v3, point); }

// The indices of a triangle's corners.
using Triangle = std::array<size_t, 3>;
// The first triangle that has that texture coordinate.
std::optional<Triangle> GetTriangleForUv(const Mesh& mesh, Vec2 uv);
// The texture coordinate at a point of the mesh's own space: by one triangle, or by the first that the point is in.
Vec2 GetUvInTriangleFromPoint(const Mesh& mesh, const Triangle& triangle, Vec2 point);
std::optional<Vec2> GetUvInMesh(const Mesh& mesh, Vec2 point);

}  // namespace Tintwork::BrushUtility
