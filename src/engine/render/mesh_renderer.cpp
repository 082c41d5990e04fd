/*
 * Registers a mesh and its color as content fields, with a check that throws when the mesh's
 * arrays disagree, and draws by handing both to the draw list.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/type.h"
#include "engine/render/draw_list.h"

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Renderer>()
      .Field("mesh", &MeshRenderer::mesh)
      .Field("color", &MeshRenderer::color)
      .Check(&MeshRenderer::CheckMesh);
}

void MeshRenderer::CheckMesh(Reader&) {
  if (!mesh.IsValid()) throw ContentError("the mesh's vertices, uvs, colors and triangles do not agree");
}

void MeshRenderer::Draw(DrawList& list) { list.AddMesh(nullptr, mesh, color); }

}  // namespace engine
