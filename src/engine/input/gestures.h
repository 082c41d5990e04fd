// Recognises drags, taps, pinches and twists on the world. Touches that begin on the interface, and the wheel over it,
// are not its business.
// Switching it off ends the gesture under way, and fingers that are already down when it comes on are ignored.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

struct Gesture {
  int fingers = 1;
  Vec2 position{0};  // screen pixels; between the fingers of a pinch
  Ref<Node> picked;  // the node whose collider the gesture began on
  float amount = 0;  // this frame's: a pinch in hundredths of the screen's height, never negative; a twist in degrees
};

class Gestures : public Component {
 public:
  static void Describe(Type<Gestures>& type);

  Signal<const Gesture&> dragStarted;
  Signal<const Gesture&> dragged;
  Signal<const Gesture&> dragEnded;
  Signal<const Gesture&> tapped;
  Signal<const Gesture&> pinchedIn;
  Signal<const Gesture&> pinchedOut;
  Signal<const Gesture&> pinchEnded;
  Signal<const Gesture&> twisted;

  LayerMask pickable;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  enum class State { Idle, Pressed, Dragging, Pinching };

  std::vector<Finger> OwnFingers();
  void FollowOne(const Finger& finger);
  void FollowTwo(const Finger& first, const Finger& second);
  void FollowWheel();
  void RaiseTwoFingers(Vec2 position, float spread, float turn);
  void End();

  State _state = State::Idle;
  std::vector<int> _fingerIds;
  Gesture _gesture;
};

}  // namespace engine
