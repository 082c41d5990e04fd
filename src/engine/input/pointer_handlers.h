// What a component implements to hear of touches on its node's interface element or collider, or on those below it.
// A press or a drag goes to the nearest node upwards that has an enabled handler of that kind.
#pragma once

#include "engine/scene/node.h"

namespace engine {

struct PointerEvent {
  int finger = 0;
  Vec2 position{0};  // screen pixels
  Vec2 delta{0};
  Vec2 pressPosition{0};
  Ref<Node> over;  // what is under the finger now
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every press: wherever the finger is lifted, and also when a drag takes the touch over.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After the up, when the finger was lifted over the node that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}
};

// Hears a finger come over its node or anything below it, and leave or be lifted.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
