/*
 * Measures a window's drawable area in pixels, asking the X server on X11 and SDL on other systems
 * or when that request fails.
 */
#include "engine/platform/drawable_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {

IVec2 DrawableSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version to know the struct's layout, so it must be set before the call.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth)) {
      return {static_cast<int>(width), static_cast<int>(height)};
    }
  }
  IVec2 size(0);
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

}  // namespace engine
