/*
 * Turns the frame's fingers, or the wheel when there are none, into gesture signals. OnUpdate
 * picks out the fingers that count and follows the first one or two, while _state remembers
 * between frames what is under way. Gestures finish through End, which raises the closing signal
 * that suits the state it leaves.
 */
#include "engine/input/gestures.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/input/pointers.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float kPinchPerNotch = 4;
constexpr float kDegreesPerNotch = 10;

}  // namespace

void Gestures::Describe(Type<Gestures>& type) { type.Field("pickable", &Gestures::pickable).Order(-100); }

void Gestures::OnCreate() { Use<Input>(); }

void Gestures::OnUpdate() {
  const std::vector<Finger> fingers = OwnFingers();
  if (fingers.size() == 1) FollowOne(fingers[0]);
  if (fingers.size() > 1) FollowTwo(fingers[0], fingers[1]);
  if (fingers.empty()) FollowWheel();
}

void Gestures::OnDisable() {
  _fingerIds.clear();
  End();
}

std::vector<Finger> Gestures::OwnFingers() {
  std::vector<Finger> own;
  for (const Finger& finger : Use<Input>().Fingers()) {
    if (finger.phase == FingerPhase::Began && !IsOverUi(finger.position)) _fingerIds.push_back(finger.id);
    if (std::ranges::count(_fingerIds, finger.id) > 0) own.push_back(finger);
    // Forgotten after it was copied to the result, so its last frame is still followed.
    if (!finger.IsDown()) std::erase(_fingerIds, finger.id);
  }
  return own;
}

void Gestures::FollowOne(const Finger& finger) {
  if (finger.phase == FingerPhase::Began) {
    const auto colliders = CollidersOnScreenAt(finger.position, pickable);
    _gesture = {.position = finger.position, .picked = colliders.empty() ? nullptr : &colliders[0]->GetNode()};
    _state = State::Pressed;
  }
  // Until the drag starts, _gesture.position is where the finger came down. A finger left over
  // from a pinch finds the state Idle and starts nothing.
  if (_state == State::Pressed && glm::distance(finger.position, _gesture.position) >= DragThreshold()) {
    _state = State::Dragging;
    dragStarted.Raise(_gesture);  // from where the finger came down, so the world stays under it
  }
  // Tested afresh, since a dragStarted handler may have switched this off. Otherwise the first
  // frame of a drag raises both signals.
  if (_state == State::Dragging && finger.IsDown()) {
    _gesture.position = finger.position;
    dragged.Raise(_gesture);
  }
  if (finger.IsDown()) return;
  // Read before End resets the state. A cancelled finger is no tap.
  const bool tap = _state == State::Pressed && finger.phase == FingerPhase::Ended;
  End();
  if (tap) tapped.Raise(_gesture);
}

void Gestures::FollowTwo(const Finger& first, const Finger& second) {
  // A new pair ends any drag and is measured from the next frame on; a lifted finger ends the
  // pinch.
  if (_state != State::Pinching || !first.IsDown() || !second.IsDown()) {
    End();
    if (first.IsDown() && second.IsDown() && IsActiveAndEnabled()) _state = State::Pinching;
    return;
  }
  const Vec2 now = second.position - first.position;
  // The line between the fingers one frame ago. If the first rests at (0, 0) and the second moves
  // from (100, 0) to (110, 0), the length grows by 10, which is a spread of 1 on a screen 1000
  // pixels high.
  const Vec2 before = now - second.delta + first.delta;
  // The signed angle from before to now: (1, 0) to (0, 1) has cross product 1 and dot product 0,
  // so 90 degrees.
  const float turn = std::atan2(before.x * now.y - before.y * now.x, glm::dot(before, now));
  RaiseTwoFingers((first.position + second.position) / 2.f,
                  (glm::length(now) - glm::length(before)) * 100 / ScreenSize().y, glm::degrees(turn));
}

void Gestures::FollowWheel() {
  const Input& input = Use<Input>();
  if (input.WheelPinch() == 0 && input.WheelTwist() == 0) return;
  // It stands for two fingers under the pointer, and those would have begun on the interface there.
  if (IsOverUi(input.PointerPosition())) return;
  // The wheel makes a whole gesture within one frame: this state lets the twist through and has
  // End raise pinchEnded.
  _state = State::Pinching;
  RaiseTwoFingers(input.PointerPosition(), input.WheelPinch() * kPinchPerNotch, input.WheelTwist() * kDegreesPerNotch);
  End();
}

void Gestures::RaiseTwoFingers(Vec2 position, float spread, float turn) {
  _gesture = {.fingers = 2, .position = position};
  if (spread != 0) (spread < 0 ? pinchedIn : pinchedOut).Raise({2, position, nullptr, std::abs(spread)});
  // A pinch handler may have switched this off and so ended the gesture.
  if (turn != 0 && _state == State::Pinching) twisted.Raise({2, position, nullptr, turn});
}

void Gestures::End() {
  // Idle before any handler runs, so one that causes another End does not raise the signal twice.
  const State ended = std::exchange(_state, State::Idle);
  if (ended == State::Dragging) dragEnded.Raise(_gesture);
  if (ended == State::Pinching) pinchEnded.Raise(_gesture);
}

}  // namespace engine
