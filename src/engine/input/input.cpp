/*
 * Turns the platform's events into a picture of fingers, keys and wheel that holds for one frame.
 * OnPhase first ages the last picture, then applies the waiting events in order. An event that
 * would hide an earlier change is refused by Apply and waits for the next frame. A finger pressed
 * at (5, 5) and lifted at (9, 9) in one batch thus shows as Began, Moved and Ended in three
 * frames.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"

namespace engine {

using Kind = InputEvent::Kind;

const Finger* Input::Pointer() const {
  const auto found = std::ranges::find_if(_fingers, [this](const Finger& finger) { return finger.id == _pointerId; });
  return found == _fingers.end() ? nullptr : &*found;
}

bool Input::PointerWentDown() const { return Pointer() && Pointer()->phase == FingerPhase::Began; }

bool Input::IsPointerDown() const { return Pointer() && Pointer()->IsDown(); }

bool Input::PointerWentUp() const { return Pointer() && !Pointer()->IsDown(); }

void Input::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  BeginFrame();
  std::ranges::copy(CurrentPlatform().TakeEvents(), std::back_inserter(_waiting));
  // Once an event waits, so do the later ones of its finger or of the keys.
  std::set<std::optional<int>> held;
  for (const InputEvent& event : std::exchange(_waiting, {})) {
    // Kinds up to PointerCancel belong to a finger. The rest, keys and wheel alike, share the
    // empty source and wait together.
    const auto source = event.kind <= Kind::PointerCancel ? std::optional(event.finger) : std::nullopt;
    if (!held.contains(source) && Apply(event)) continue;
    held.insert(source);
    _waiting.push_back(event);
  }
  if (Pointer()) _pointerPosition = Pointer()->position;
}

void Input::OnPause(bool paused) {
  if (!paused) return;
  CurrentPlatform().TakeEvents();
  _waiting.clear();
  // A release during the pause could be missed, so each finger is cancelled in the next Input
  // phase.
  for (const Finger& finger : _fingers) _waiting.push_back({Kind::PointerCancel, finger.id, finger.position});
}

void Input::BeginFrame() {
  // Must come before the erasing: PointerWentUp looks for the finger in _fingers, and once it is
  // gone the id would never be freed.
  if (PointerWentUp()) _pointerId.reset();
  std::erase_if(_fingers, [](const Finger& finger) { return !finger.IsDown(); });
  for (Finger& finger : _fingers) {
    // Time adds up while a finger rests and restarts after a frame with a change. With frames of
    // 0.02 s, one that rests for two and moves in the third has 0.06.
    if (finger.phase != FingerPhase::Stationary) finger.deltaTime = 0;
    finger.deltaTime += Use<Clock>().unscaledDelta;
    finger.phase = FingerPhase::Stationary;
    finger.delta = Vec2(0);
  }
  _pressedKeys.clear();
  _wheelPinch = _wheelTwist = 0;
}

bool Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case Kind::KeyDown:
      // A second press of the same key is not inserted, so it waits and counts in the next frame.
      return _pressedKeys.insert(event.key).second;
    case Kind::KeyUp:
      return true;
    case Kind::Pinch:
      _wheelPinch += event.amount;
      return true;
    case Kind::Twist:
      _wheelTwist += event.amount;
      return true;
    default:
      return ApplyToFinger(event);
  }
}

bool Input::ApplyToFinger(const InputEvent& event) {
  const auto finger = std::ranges::find(_fingers, event.finger, &Finger::id);
  if (finger == _fingers.end()) {
    const bool alone = std::ranges::none_of(_fingers, &Finger::IsDown);
    if (event.kind == Kind::PointerDown) {
      if (alone && _pointerId) return false;  // the pointer's release is seen before its next press
      if (alone) _pointerId = event.finger;
      _fingers.push_back({.id = event.finger, .position = event.position});
    } else if (event.kind == Kind::PointerMove && alone) {
      // Follows a pointer that moves without being down, such as a hovering mouse.
      _pointerPosition = event.position;
    }
    // Events of an unknown finger count as applied, or they would wait forever.
    return true;
  }
  // A press keeps its frame to itself, and a finger that is up takes nothing more before
  // BeginFrame removes it.
  if (finger->phase == FingerPhase::Began || !finger->IsDown()) return false;
  if (event.kind == Kind::PointerCancel) {
    finger->phase = FingerPhase::Canceled;
    return true;
  }
  if (event.position != finger->position) {
    // Several moves in one frame add up.
    finger->delta += event.position - finger->position;
    finger->position = event.position;
    finger->phase = FingerPhase::Moved;
  }
  if (event.kind != Kind::PointerUp) return true;
  // The last move gets a frame of its own, so that whatever is dragged arrives where it is dropped.
  if (finger->phase == FingerPhase::Moved) return false;
  finger->phase = FingerPhase::Ended;
  return true;
}

// In pixels: 25 on a screen 1000 high.
float DragThreshold() { return ScreenSize().y / 40; }

}  // namespace engine
