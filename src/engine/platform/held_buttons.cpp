#include "engine/platform/held_buttons.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {
namespace {

// Through the library that SDL loaded: the app links none of the window system's own.
template <class Function>
Function Find(const char* name) {
  static void* const library = SDL_LoadObject("libX11.so.6");
  return library ? reinterpret_cast<Function>(SDL_LoadFunction(library, name)) : nullptr;
}

// The X server numbers the two side buttons after the four of the wheel.
unsigned XButton(int button) { return button < SDL_BUTTON_X1 ? button : button - SDL_BUTTON_X1 + 8; }

}  // namespace

void ForgetHeldButtons(SDL_Window* window) {
  const Uint32 held = SDL_GetMouseState(nullptr, nullptr);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!held || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  const auto send = Find<Status (*)(Display*, Window, Bool, long, XEvent*)>("XSendEvent");
  const auto flush = Find<int (*)(Display*)>("XFlush");
  if (!send || !flush) return;
  Display* const display = info.info.x11.display;
  for (int button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button) {
    if (!(held & SDL_BUTTON(button))) continue;
    // With no mask it goes to the window's own client, which is the library, as the lost release would have.
    XEvent release{};
    release.xbutton = {.type = ButtonRelease,
                       .display = display,
                       .window = info.info.x11.window,
                       .button = XButton(button),
                       .same_screen = True};
    send(display, info.info.x11.window, False, NoEventMask, &release);
  }
  flush(display);
}

}  // namespace engine
