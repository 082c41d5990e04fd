/*
 * Keeps one mesh of eight vertices in four pairs, whose texture coordinates and triangles are set
 * once; each later move replaces only the vertex positions.
 */
#include "painting/brush/brush_renderer.h"

#include "engine/core/type.h"

namespace Tintwork {

void BrushRenderer::Describe(Type<BrushRenderer>& type) { type.Field("_meshRenderer", &BrushRenderer::_meshRenderer); }

void BrushRenderer::OnCreate() {
  Mesh& mesh = _meshRenderer->mesh;
  mesh.vertices.assign(8, Vec3(0));
  // The two middle pairs both have u = 0.5, so the body stretches the mark's middle line and the
  // caps keep their shape.
  mesh.uvs = {{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {1, 1}, {1, 0}};
  mesh.triangles = {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5, 5, 4, 6, 5, 6, 7};
}

// Out of every camera's sight, so that the old segment is not drawn again.
void BrushRenderer::OnDisable() {
  constexpr Vec3 kFarAway{100000, 100000, 0};
  if (_meshRenderer) SetPositions(kFarAway, kFarAway);
}

void BrushRenderer::SetPositions(Vec3 prevPosition, Vec3 position) {
  Vec3 start(Vec2(GetNode().ToLocal(prevPosition)), 0);
  Vec3 end(Vec2(GetNode().ToLocal(position)), 0);
  // Running left to right keeps across.y from going negative, so the mark is not turned upside
  // down by a leftward stroke.
  if (start.x >= end.x) std::swap(start, end);
  const Vec3 direction = Normalized(end - start);
  // Equal ends have no direction, so the x axis stands in: at the origin, Width 0.1 gives a square
  // from -0.1 to 0.1.
  const Vec3 along = (direction == Vec3(0) ? Vec3(1, 0, 0) : direction) * Width;
  const Vec3 across(-along.y, along.x, 0);
  _meshRenderer->mesh.vertices = {start - along - across, start - along + across, start + across,
                                  start - across,         end + across,           end - across,
                                  end + along + across,   end + along - across};
}

}  // namespace Tintwork
