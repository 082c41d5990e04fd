// The plane geometry that maps between a skeleton's mesh and its atlas page.
#pragma once

#include <span>

#include "engine/core/math.h"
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

}  // namespace Tintwork::BrushUtility
