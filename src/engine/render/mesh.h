// Triangles with texture coordinates. Both sides of a triangle show. It may be changed at any time.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

template <class T>
class Type;

struct Mesh {
  static void Describe(Type<Mesh>& type);
  // A rectangle that shows a whole texture.
  static Mesh Quad(const Rect& area);

  // Whether every index names a vertex, and the optional lists are as long as `vertices`.
  bool IsValid() const;
  Rect Bounds() const;

  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;      // may be empty
  std::vector<Color> colors;  // may be empty
  std::vector<uint16_t> triangles;
};

// The box around the points, in x and y.
Rect BoundsOf(std::span<const Vec3> points);

inline std::array<Vec3, 4> CornersOf(const Rect& r) {
  return {{{r.Min(), 0}, {r.x + r.width, r.y, 0}, {r.Max(), 0}, {r.x, r.y + r.height, 0}}};
}

}  // namespace engine
