// Shows a mesh, textured with its material's "_MainTex".
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  void Draw(DrawList& list) override;
  Rect LocalBounds() const override { return mesh.Bounds(); }

  Mesh mesh = Mesh::Quad({-0.5f, -0.5f, 1, 1});
  Color color;

 private:
  void CheckMesh(Reader& reader);
};

}  // namespace engine
