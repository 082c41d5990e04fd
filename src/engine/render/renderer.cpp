/*
 * Gives renderers their material field, layer culling, world bounds and private material copies.
 */
#include "engine/render/renderer.h"

#include "engine/core/type.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) { type.Base<Sorted>().Field("material", &Renderer::material); }

bool Renderer::IsSeenBy(const Camera& camera) const { return camera.cullingMask.Has(GetNode().layer); }

// Transforms all four corners, because a turned box needs a larger one around it: a unit square at
// 45 degrees becomes about 1.41 wide.
Rect Renderer::Bounds() const {
  auto corners = CornersOf(LocalBounds());
  for (Vec3& corner : corners) corner = GetNode().ToWorld(corner);
  return BoundsOf(corners);
}

// _own remembers the copy made here, so later calls return it without cloning again. Assigning
// another material breaks the match, and the next call copies that one.
Material& Renderer::OwnMaterial() {
  if (!material || material != _own.lock()) {
    material = material ? material->Clone() : std::make_shared<Material>();
    _own = material;
  }
  return *material;
}

}  // namespace engine
