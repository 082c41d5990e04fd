// The base of every component that shows something: sprites, meshes, texts, particles, skeletons and canvases.
// It is drawn for as long as it is active and enabled.
#pragma once

#include <memory>

#include "engine/render/sorting.h"

namespace engine {

class Camera;
class DrawList;
class Material;

class Renderer : public Sorted {
 public:
  static void Describe(Type<Renderer>& type);

  // Adds its geometry, perhaps several times a frame, and changes nothing in the scene. The list comes with the node's
  // transform and this renderer's material set.
  virtual void Draw(DrawList& list) = 0;

  // An overlay is drawn on the screen after every camera, and by none of them; its world is the screen's pixels.
  virtual bool IsOverlay() const { return false; }
  // By default, when the camera's culling mask has the node's layer.
  virtual bool IsSeenBy(const Camera& camera) const;

  virtual Rect LocalBounds() const { return {}; }
  // The box around it in the world, in x and y.
  Rect Bounds() const;

  // The material to change for this renderer alone: a shared one is copied first.
  Material& OwnMaterial();

  std::shared_ptr<Material> material;  // null for the default one

 private:
  std::weak_ptr<Material> _own;
};

}  // namespace engine
