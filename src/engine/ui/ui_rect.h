// The rectangle of an interface node, hung on anchors in its parent's. The node's position is the rectangle's pivot,
// and the two stay in step: moving the node changes the anchored position, and the other way round.
#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/core/type_info.h"
#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

namespace engine {

class UiRect : public Component {
 public:
  static void Describe(Type<UiRect>& type);

  // The node's rectangle. One that content left out is added: centred in the parent, at its natural size.
  static UiRect& Of(Node& node);

  // From the point between the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // The size beyond the span of the anchors. Until it is set, it follows the node's picture or text.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMin(Vec2 min) { SetAnchors(min, _anchorMax); }
  void SetAnchorMax(Vec2 max) { SetAnchors(_anchorMin, max); }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot.point; }
  void SetPivot(Vec2 pivot);
  // From the anchors to the bottom left corner, and to the top right one.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return AnchorSpan().Size() + SizeDelta(); }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan().Size()); }
  // In the node's own space, and the parent's in its. Without a rectangle the parent counts as a point.
  Rect LocalRect() const;
  Rect ParentRect() const;
  // Bottom left, top left, top right, bottom right. On an overlay canvas the world is the screen, in pixels.
  std::array<Vec3, 4> WorldCorners() const;

  // A screen point in the node's own space; none when the rectangle is seen edge on.
  std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  // The box around where it is seen, turned or not, in pixels.
  Rect ScreenBounds() const;

  // Moves the node to where its anchors now put it. The canvas does so every frame.
  void Settle() const;

  // Scales how the node and its children are drawn, leaving their placement and touch areas alone.
  float bounce = 1;

 protected:
  void OnCreate() override { Settle(); }

 private:
  static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

  void ExpandShorthand(Reader& reader);
  Rect AnchorSpan() const;
  void SettleSubtree() const;

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Spot _pivot;
  Vec2 _size{kUnset};
  Vec2 _at{0};

  std::optional<Anchors> _anchor;
  std::optional<Insets> _margin;
  std::optional<float> _width;
  std::optional<float> _height;

  std::optional<Vec2> _settledAt;  // the node's local position when last settled: any other was set from outside
  Vec2 _origin{0};                 // what `_at` was then measured from
  Ref<Node> _settledIn;
};

template <class T>
struct Codec;

// A field that names a node's rectangle finds it also where content left it out.
template <>
struct Codec<Ref<UiRect>> {
  static void Read(const Value& value, Ref<UiRect>& field, Reader& reader);
  static void Copy(const Ref<UiRect>& from, Ref<UiRect>& to, const CloneMap& clones);
  static Value Write(const Ref<UiRect>&) { return {}; }
};

}  // namespace engine
