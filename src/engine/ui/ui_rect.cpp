/*
 * Keeps a rectangle and its node's position in step. Sizes are worked out on each call, from
 * above: LocalRect needs Size, which spans the anchors over the parent's LocalRect, and so on up
 * to a node without a rectangle. The node's position, though, catches up only in Settle. Hence the
 * setters for anchors and pivot settle first, to take in a move made from outside against the old
 * values, and afterwards settle the children too, which hang on the result.
 */
#include "engine/ui/ui_rect.h"

#include <cmath>

#include "engine/core/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr Vec2 kSizeWhenEmpty{100};

}  // namespace

void UiRect::Describe(Type<UiRect>& type) {
  type.Field("anchor", &UiRect::_anchor)
      .Field("anchorMin", &UiRect::_anchorMin)
      .Field("anchorMax", &UiRect::_anchorMax)
      .Field("pivot", &UiRect::_pivot)
      .Field("at", &UiRect::_at)
      .Field("size", &UiRect::_size)
      .Field("width", &UiRect::_width)
      .Field("height", &UiRect::_height)
      .Field("margin", &UiRect::_margin)
      .Field("(settled)", &UiRect::_settledAt)  // for clones, which must not take their position for an offset
      .Main("anchor")
      .Order(-1000)
      .Check(&UiRect::ExpandShorthand);
}

// Folds the short forms into the plain fields: a margin alone stretches over the whole parent,
// anchor replaces anchorMin and anchorMax, and width and height replace their part of size.
void UiRect::ExpandShorthand(Reader&) {
  if (_margin && !_anchor) _anchor = {Vec2(0), Vec2(1)};
  if (_anchor) std::tie(_anchorMin, _anchorMax) = std::pair(_anchor->min, _anchor->max);
  _size = {_width.value_or(_size.x), _height.value_or(_size.y)};
  for (int axis = 0; _margin && axis < 2; ++axis) {
    // A margin needs a stretched axis; where the anchors meet, the size stays.
    if (_anchorMin[axis] == _anchorMax[axis]) continue;
    // Margins of 10 and 30 with the pivot at 0.5 give a size of -40 and a position of 10 - 20 =
    // -10; in a parent 200 wide that covers 10 to 170.
    _size[axis] = -_margin->Total()[axis];
    _at[axis] += _margin->low[axis] + _size[axis] * Pivot()[axis];
  }
}

UiRect& UiRect::Of(Node& node) {
  const auto rect = node.Get<UiRect>();
  return rect ? *rect : node.Add<UiRect>();
}

Vec2 UiRect::AnchoredPosition() const {
  Settle();
  return _at;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  Settle();
  _at = position;
  Settle();
}

// NaN marks a part of the size that was not set. It counts as 0 on a stretched axis; elsewhere it
// comes from the node's graphic, or is 100 when that gives no answer.
Vec2 UiRect::SizeDelta() const {
  const glm::bvec2 unset = glm::isnan(_size);
  if (!glm::any(unset)) return _size;
  const glm::bvec2 stretched = glm::notEqual(_anchorMin, _anchorMax);
  Vec2 delta = glm::mix(_size, Vec2(0), unset);
  const glm::bvec2 natural(unset.x && !stretched.x, unset.y && !stretched.y);
  if (!glm::any(natural)) return delta;

  // An axis whose size is known goes along with the question, so that a text of set width can
  // answer with the height it wraps to.
  const Vec2 known = AnchorSpan().Size() + delta;
  const auto graphic = Get<Graphic>();
  const auto size = graphic ? graphic->NaturalSize(natural.x ? std::nullopt : std::optional(known.x),
                                                   natural.y ? std::nullopt : std::optional(known.y))
                            : std::nullopt;
  return glm::mix(delta, size.value_or(kSizeWhenEmpty), natural);
}

void UiRect::SetSizeDelta(Vec2 delta) {
  if (std::exchange(_size, delta) != delta) SettleSubtree();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  Settle();
  // A size that followed stretched anchors keeps its delta when they come to meet, as a stretch that grows from
  // nothing needs, rather than taking the picture's.
  for (int axis = 0; axis < 2; ++axis) {
    if (std::isnan(_size[axis]) && _anchorMin[axis] != _anchorMax[axis]) _size[axis] = 0;
  }
  _anchorMin = min;
  _anchorMax = max;
  SettleSubtree();
}

void UiRect::SetPivot(Vec2 pivot) {
  Settle();
  _pivot.point = pivot;
  SettleSubtree();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(glm::mix(min, max, Pivot()));
}

Rect UiRect::LocalRect() const {
  const Vec2 size = Size();
  return Rect::Between(-size * Pivot(), size * (1.f - Pivot()));
}

Rect UiRect::ParentRect() const {
  const auto parent = GetNode().Parent() ? GetNode().Parent()->Get<UiRect>() : nullptr;
  return parent ? parent->LocalRect() : Rect();
}

Rect UiRect::AnchorSpan() const {
  const Rect parent = ParentRect();
  return Rect::Between(parent.Min() + parent.Size() * _anchorMin, parent.Min() + parent.Size() * _anchorMax);
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
  Settle();
  const Vec2 min = LocalRect().Min();
  const Vec2 max = LocalRect().Max();
  const Node& node = GetNode();
  return {node.ToWorld({min, 0}), node.ToWorld({min.x, max.y, 0}), node.ToWorld({max, 0}),
          node.ToWorld({max.x, min.y, 0})};
}

std::optional<Vec2> UiRect::FromScreen(Vec2 screenPoint) const {
  const auto canvas = GetNode().GetInParents<Canvas>();
  return canvas ? canvas->ScreenToLocal(screenPoint, GetNode()) : std::nullopt;
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
  const auto point = FromScreen(screenPoint);
  return point && LocalRect().Contains(*point);
}

Rect UiRect::ScreenBounds() const {
  const auto canvas = GetNode().GetInParents<Canvas>();
  Vec2 min(std::numeric_limits<float>::max()), max = -min;
  for (const Vec3 corner : WorldCorners()) {
    const Vec2 seen = canvas ? canvas->WorldToScreen(corner) : Vec2(corner);
    min = glm::min(min, seen);
    max = glm::max(max, seen);
  }
  return Rect::Between(min, max);
}

// An anchored position of 20 from an origin at 100 puts the node at 120. If something then moves
// the node to 150, the next call sees that this is not _settledAt and makes the anchored position
// 50.
void UiRect::Settle() const {
  auto& self = const_cast<UiRect&>(*this);  // catching up with the node changes nothing that could be observed
  Node& node = GetNode();
  const Rect span = AnchorSpan();
  const Vec2 origin = span.Min() + span.Size() * Pivot();
  const Vec3 position = node.LocalPosition();
  // Between two parents that coincide, a move that kept the world position has kept the local one too.
  const bool handedOver = _settledIn && node.Parent() && _settledIn != node.Parent() &&
                          _settledIn->WorldMatrix() == node.Parent()->WorldMatrix();
  if (!_settledAt) {
    self._at += Vec2(position);  // an authored position counts from the anchors
  } else if (*_settledAt != Vec2(position) || handedOver) {
    // Under the same parent the old origin counts, so that an origin shifted meanwhile by a
    // resized parent is not mistaken for part of the move. Under another parent the position is in
    // that one's space and needs the new origin.
    self._at = Vec2(position) - (_settledIn == node.Parent() ? _origin : origin);
  }
  self._origin = origin;
  self._settledIn = node.Parent();
  self._settledAt = origin + _at;
  // Depth has no part in the anchors and stays as it was.
  node.SetLocalPosition({*_settledAt, position.z});
}

void UiRect::SettleSubtree() const {
  Settle();
  for (const auto& child : GetNode().OwnedChildren()) {
    if (const auto rect = child->Get<UiRect>()) rect->SettleSubtree();
  }
}

void Codec<Ref<UiRect>>::Read(const Value& value, Ref<UiRect>& field, Reader& reader) {
  // An empty name leaves the field null; a named node without a rectangle is given one.
  field = value.AsText().empty() ? nullptr : &UiRect::Of(reader.FindNode(value));
}

void Codec<Ref<UiRect>>::Copy(const Ref<UiRect>& from, Ref<UiRect>& to, const CloneMap& clones) {
  Ref<Component> copy;
  Codec<Ref<Component>>::Copy(from, copy, clones);
  to = copy.As<UiRect>();
}

}  // namespace engine
