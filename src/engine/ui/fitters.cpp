/*
 * Adjusts a rectangle from its content or its parent. Fitting to content happens while measuring,
 * after the children have their sizes; the aspect and shrink fitters work while arranging, once
 * the parent's size is known.
 */
#include "engine/ui/fitters.h"

#include <algorithm>

#include "engine/core/type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layouts.h"

namespace engine {

void ContentFitter::Describe(Type<ContentFitter>& type) {
  type.Base<UiElement>().Field("horizontal", &ContentFitter::horizontal).Field("vertical", &ContentFitter::vertical);
}

void ContentFitter::Measure() {
  UiRect& rect = GetRect();
  // Where the anchors differ, the size follows the parent, and that axis is left alone.
  const glm::bvec2 fitted = glm::bvec2(horizontal, vertical) && glm::equal(rect.AnchorMin(), rect.AnchorMax());
  std::optional<Vec2> wanted;
  if (const auto layout = Get<Layout>()) {
    wanted = layout->PreferredSize();
  } else if (const auto graphic = Get<Graphic>()) {
    // A width that is not fitted is passed on as decided, so the height can follow from it.
    wanted = graphic->NaturalSize(fitted.x ? std::nullopt : std::optional(rect.Size().x), std::nullopt);
  }
  // Takes the wanted size on fitted axes and keeps the present one on the others.
  if (wanted) rect.SetSizeDelta(glm::mix(rect.SizeDelta(), *wanted, fitted));
}

void AspectFitter::Describe(Type<AspectFitter>& type) {
  type.Base<UiElement>().Field("mode", &AspectFitter::mode).Field("ratio", &AspectFitter::_ratio).Main("mode");
}

float AspectFitter::Ratio() const {
  if (_ratio > 0) return _ratio;
  const auto graphic = Get<Graphic>();
  const auto size = graphic ? graphic->NaturalSize() : std::nullopt;
  // Falls back to a square when there is no usable picture, so Arrange does not divide by zero on
  // its account.
  return size && size->x > 0 && size->y > 0 ? size->x / size->y : 1;
}

void AspectFitter::SetRatio(float ratio) {
  _ratio = ratio;
  if (IsActiveAndEnabled()) Arrange();
}

void AspectFitter::Arrange() {
  UiRect& rect = GetRect();
  const float ratio = Ratio();
  const bool ofParent = mode == AspectMode::FitInParent || mode == AspectMode::CoverParent;
  if (ofParent) {
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetAnchoredPosition(Vec2(0));
  }
  const Vec2 room = ofParent ? rect.ParentRect().Size() : rect.Size();
  // In a room of 200 by 100 with ratio 1, fitting keeps the height and gives 100 by 100, while
  // covering keeps the width and gives 200 by 200.
  const bool keepWidth =
      ofParent ? (room.x < room.y * ratio) == (mode == AspectMode::FitInParent) : mode == AspectMode::KeepWidth;
  rect.SetSize(keepWidth ? Vec2(room.x, room.x / ratio) : Vec2(room.y * ratio, room.y));
}

void ShrinkFitter::Describe(Type<ShrinkFitter>& type) { type.Base<UiElement>(); }

void ShrinkFitter::Arrange() {
  const UiRect& rect = GetRect();
  // A rectangle of 600 by 200 in a parent of 300 by 200 gives (0.5, 1), and so a scale of 0.5.
  // Sizes below 1 count as 1, which avoids dividing by zero.
  const Vec2 room = rect.ParentRect().Size() / glm::max(rect.Size(), Vec2(1));
  const float scale = std::min({1.f, room.x, room.y});
  Node& node = GetNode();
  node.SetLocalScale({scale, scale, node.LocalScale().z});
}

}  // namespace engine
