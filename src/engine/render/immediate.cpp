/*
 * Ages the stored shapes and drops the expired ones as input begins, and turns each of the rest
 * into a mesh in screen pixels when drawn.
 */
#include "engine/render/immediate.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {

// Shapes age as a frame begins, so that a picture taken between frames still has them.
void Immediate::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  for (Shape& shape : _shapes) shape.pen.seconds -= Use<Clock>().unscaledDelta;
  // A shape of 0 seconds lasts until the next input phase, so it is still there for the drawing in
  // between.
  std::erase_if(_shapes, [](const Shape& shape) { return shape.pen.seconds <= 0; });
}

void Immediate::Draw(DrawList& list) const {
  const Ref<Camera> camera = Camera::Main();
  list.SetTransform(Mat4(1));
  for (const auto& [points, pen] : _shapes) {
    Mesh mesh{.vertices = points, .triangles = {0, 1, 2}};
    if (!pen.inPixels) {
      // One point not in front of the camera drops the whole shape for this drawing, as it has no
      // sensible place on the screen.
      if (!camera || std::ranges::any_of(points, [&](Vec3 point) { return camera->DistanceTo(point) <= 0; })) continue;
      for (Vec3& point : mesh.vertices) point = camera->WorldToScreen(point);
    }
    if (points.size() == 2) {
      const Vec3 from = mesh.vertices[0];
      const Vec3 to = mesh.vertices[1];
      // Half a pixel to either side: a line from (0, 0) to (10, 0) covers y from -0.5 to 0.5.
      const Vec2 along = Normalized(Vec2(to - from)) / 2.f;
      const Vec3 across(-along.y, along.x, 0);
      mesh = {.vertices = {from - across, to - across, to + across, from + across}, .triangles = {0, 1, 2, 0, 2, 3}};
    }
    list.SetMaterial(pen.material.get());
    list.AddMesh(nullptr, mesh, pen.color);
  }
}

}  // namespace engine
