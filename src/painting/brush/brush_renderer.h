// One segment of a stroke: a mesh of a start cap, a body and an end cap, which show the left half, the middle line and
// the right half of the brush's mark.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "painting/names.h"

namespace Tintwork {

class BrushRenderer : public Component {
 public:
  // The vertices at the outer corners, in order around the segment.
  static constexpr std::array<size_t, 4> kCorners{0, 1, 6, 7};

  static void Describe(Type<BrushRenderer>& type);

  // World positions. Equal ones give a single dab.
  void SetPositions(Vec3 prevPosition, Vec3 position);

  const std::vector<Vec3>& Vertices() const { return _meshRenderer->mesh.vertices; }
  MeshRenderer& Renderer() const { return *_meshRenderer; }

  float Width = 0;  // half the thickness, and the length of each cap

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  Ref<MeshRenderer> _meshRenderer;
};

}  // namespace Tintwork
