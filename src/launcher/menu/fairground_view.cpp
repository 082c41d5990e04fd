/*
 * Widens an orthographic camera until the set width fits the screen, and lifts its node so that
 * the bottom edge of the view stays put. OnCreate records the starting size and bottom edge before
 * Fit uses them.
 */
#include "launcher/menu/fairground_view.h"

#include <algorithm>

#include "engine/core/type.h"

namespace Tovalinka {

void FairgroundView::Describe(Type<FairgroundView>& type) { type.Field("width", &FairgroundView::width).Main("width"); }

void FairgroundView::OnCreate() {
  const Camera& camera = Require<Camera>();
  _least = camera.orthographicSize;
  _bottom = GetNode().LocalPosition().y - _least;
  Fit();
}

void FairgroundView::Fit() {
  Camera& camera = Require<Camera>();
  // The size is half the view's height: a width of 20 at aspect 2 needs 20 / 2 / 2 = 5, so a
  // _least of 6 would win.
  const float half = std::max(_least, width / 2 / camera.Aspect());
  if (half == camera.orthographicSize) return;
  camera.orthographicSize = half;
  Node& node = GetNode();
  node.SetLocalPosition({node.LocalPosition().x, _bottom + half, node.LocalPosition().z});
}

}  // namespace Tovalinka
