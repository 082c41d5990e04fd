/*
 * Takes the scene's half-height and bottom edge once, before the first Fit changes them, then fits
 * the camera to its aspect.
 */
#include "engine/render/width_in_view.h"

#include <algorithm>

#include "engine/core/type.h"

namespace engine {

void WidthInView::Describe(Type<WidthInView>& type) { type.Field("width", &WidthInView::width).Main("width"); }

void WidthInView::OnCreate() {
  const Camera& camera = Require<Camera>();
  _least = camera.orthographicSize;
  _bottom = GetNode().LocalPosition().y - _least;
  Fit();
}

void WidthInView::Fit() {
  Camera& camera = Require<Camera>();
  // With `width` 12.8 and _least 5, an aspect of 2 keeps 5, and an aspect of 1 gives 6.4.
  const float half = std::max(_least, width / 2 / camera.Aspect());
  if (half == camera.orthographicSize) return;
  camera.orthographicSize = half;
  Node& node = GetNode();
  node.SetLocalPosition({node.LocalPosition().x, _bottom + half, node.LocalPosition().z});
}

}  // namespace engine
