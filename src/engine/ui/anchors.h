// Places within a rectangle, as fractions of it from the bottom left, and the names that content gives them.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Reader;
class Value;

// In content: center, left, right, top, bottom, top-left and the other corners, or [x, y].
struct Spot {
  static Spot Read(const Value& value, Reader& reader);

  Vec2 point{0.5f};
};

// In content: a spot; fill, fill-x, fill-y; fill-top and the other edges; or [minX, minY, maxX, maxY].
struct Anchors {
  static Anchors Read(const Value& value, Reader& reader);

  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

// In content: one number, or [left, top, right, bottom].
struct Insets {
  static Insets Read(const Value& value, Reader& reader);

  Vec2 Total() const { return low + high; }
  Rect Within(const Rect& rect) const { return Rect::Between(rect.Min() + low, rect.Max() - high); }

  Vec2 low{0};   // left, bottom
  Vec2 high{0};  // right, top
};

}  // namespace engine
