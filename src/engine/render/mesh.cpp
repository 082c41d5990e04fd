/*
 * Builds, checks and measures triangle meshes, whose corners are shared through indices into the
 * vertex list.
 */
#include "engine/render/mesh.h"

#include "engine/core/type.h"

namespace engine {

void Mesh::Describe(Type<Mesh>& type) {
  type.Field("vertices", &Mesh::vertices)
      .Field("uvs", &Mesh::uvs)
      .Field("colors", &Mesh::colors)
      .Field("triangles", &Mesh::triangles);
}

// The coordinates follow the corners' order, from the bottom left round by the bottom right. Both
// triangles share the diagonal from corner 0 to corner 2.
Mesh Mesh::Quad(const Rect& area) {
  const auto corners = CornersOf(area);
  return {.vertices = {corners.begin(), corners.end()},
          .uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
          .triangles = {0, 1, 2, 0, 2, 3}};
}

// An empty mesh passes.
bool Mesh::IsValid() const {
  const size_t count = vertices.size();
  return (uvs.empty() || uvs.size() == count) && (colors.empty() || colors.size() == count) &&
         triangles.size() % 3 == 0 && std::ranges::all_of(triangles, [count](size_t index) { return index < count; });
}

Rect Mesh::Bounds() const { return BoundsOf(vertices); }

// Starts from the first point, not from zero, so the origin is not drawn into the box. No points
// give a default Rect.
Rect BoundsOf(std::span<const Vec3> points) {
  if (points.empty()) return {};
  Vec3 min = points.front();
  Vec3 max = min;
  for (const Vec3 point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::Between(Vec2(min), Vec2(max));
}

}  // namespace engine
