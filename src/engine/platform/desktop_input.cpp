/*
 * Translates SDL events into the platform's input events. Take works out positions on the app's
 * screen and passes mouse and finger events to Touch, which keeps the table of contacts that are
 * down; the wheel and the keys are posted directly. A contact gets into the table only by a press,
 * so moves and releases without one are dropped.
 */
#include "engine/platform/desktop_input.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

#include "engine/platform/graphics_context.h"

namespace engine {
namespace {

using enum InputEvent::Kind;

// The id under which the mouse shares the table with SDL's fingers.
constexpr int64_t kMouse = std::numeric_limits<int64_t>::min();

}  // namespace

bool DesktopInput::Take(const SDL_Event& event, Vec2 windowSize) {
  const Vec2 screen = _platform.device.screenSize;
  const Rect area = FitScreen(screen, windowSize);
  const auto onScreen = [&](Vec2 fromTopLeft) {
    // SDL counts y downwards, the screen upwards. In a 300 by 400 window whose area starts at (50,
    // 0) and measures 200 by 400, the point (150, 100) becomes (150, 300), which is (0.5, 0.75) of
    // the area, or (50, 150) on a screen of 100 by 200. The lower limit of 1 avoids dividing by
    // zero when the area has shrunk to nothing.
    return (Vec2(fromTopLeft.x, windowSize.y - fromTopLeft.y) - area.Min()) / glm::max(area.Size(), 1.f) * screen;
  };

  switch (event.type) {
    case SDL_MOUSEMOTION:
      // SDL also makes mouse events out of touches; taking those would count each finger twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      // Half a pixel more gives the pixel's centre. The position is kept even when no button is
      // down, since the wheel acts there.
      _mouse = onScreen(Vec2(event.motion.x, event.motion.y) + 0.5f);
      return Touch(PointerMove, kMouse, _mouse);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      _mouse = onScreen(Vec2(event.button.x, event.button.y) + 0.5f);
      return Touch(event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp, kMouse, _mouse);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto kind = event.type == SDL_FINGERDOWN ? PointerDown
                        : event.type == SDL_FINGERUP ? PointerUp
                                                     : PointerMove;
      // Finger positions come as fractions of the window, hence the scaling.
      return Touch(kind, event.tfinger.fingerId, onScreen(Vec2(event.tfinger.x, event.tfinger.y) * windowSize));
    }
    case SDL_MOUSEWHEEL:
      _platform.Post(
          {.kind = SDL_GetModState() & KMOD_SHIFT ? Twist : Pinch, .position = _mouse, .amount = event.wheel.preciseY});
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      static const std::map<SDL_Keycode, Key> keys = {{SDLK_ESCAPE, Key::Back},
                                                      {SDLK_AC_BACK, Key::Back},
                                                      {SDLK_HOME, Key::Home},
                                                      {SDLK_APPLICATION, Key::Menu},
                                                      {SDLK_SPACE, Key::Space}};
      const auto key = keys.find(event.key.keysym.sym);
      // Repeats are dropped, so a key held down is one press.
      if (key == keys.end() || event.key.repeat) return false;
      _platform.Post({.kind = event.type == SDL_KEYDOWN ? KeyDown : KeyUp, .key = key->second});
      return true;
    }
    case SDL_WINDOWEVENT:
      // Once another window has the focus, a press may end there, and its release would never come here.
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST || _fingers.empty()) return false;
      CancelAll();
      return true;
    default:
      return false;
  }
}

// A new finger takes the lowest free number. A press on the bars beside the screen is none.
bool DesktopInput::Touch(InputEvent::Kind kind, int64_t id, Vec2 position) {
  auto finger = std::ranges::find(_fingers, id, [](const auto& entry) { return entry.second.id; });
  if (kind == PointerDown) {
    // A second press of the same contact is refused as well. Only presses are checked against the
    // screen, so a drag may leave it and still be followed.
    if (finger != _fingers.end() || !Rect::Between(Vec2(0), _platform.device.screenSize).Contains(position))
      return false;
    int number = 0;
    while (_fingers.contains(number)) ++number;
    // If fingers 0 and 1 are down and 0 lifts, the next press is 0 again while 1 keeps its number.
    finger = _fingers.emplace(number, Contact{id}).first;
  }
  if (finger == _fingers.end()) return false;
  finger->second.position = position;
  _platform.Post({.kind = kind, .finger = finger->first, .position = position});
  // Erased only after the post, which reads the number from this entry.
  if (kind == PointerUp) _fingers.erase(finger);
  return true;
}

void DesktopInput::CancelAll() {
  // The table is emptied before the first post, so IsTouching is already false by then, and a
  // later release of one of these contacts finds nothing to end.
  for (const auto& [number, contact] : std::exchange(_fingers, {})) {
    _platform.Post({.kind = PointerCancel, .finger = number, .position = contact.position});
  }
}

}  // namespace engine
