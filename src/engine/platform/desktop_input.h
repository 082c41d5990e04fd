// Turns the window's events into a touch device's: the mouse is the first finger, the wheel pinches or, with Shift,
// twists, and Escape is the back key.
#pragma once

#include <cstdint>
#include <map>

#include "engine/platform/platform.h"

union SDL_Event;

namespace engine {

class DesktopInput {
 public:
  explicit DesktopInput(Platform& platform) : _platform(platform) {}

  // True when the event was a touch, a key or the wheel, or took the fingers away.
  bool Take(const SDL_Event& event, Vec2 windowSize);
  bool IsTouching() const { return !_fingers.empty(); }
  // For when the window goes away from under the fingers, or loses the focus.
  void CancelAll();

 private:
  struct Contact {
    int64_t id;
    Vec2 position;
  };

  bool Touch(InputEvent::Kind kind, int64_t id, Vec2 position);

  Platform& _platform;
  std::map<int, Contact> _fingers;  // those that are down, by number
  Vec2 _mouse{0};
};

}  // namespace engine
