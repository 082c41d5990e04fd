// Triangles with texture coordinates. Both sides of a triangle show. It may be changed at any time.
#pragma once

#include <cstdint>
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

}  // namespace engine
