// The size of what a window shows, as the window system has it.
#pragma once

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

// In pixels. On X11 it is asked of the display itself: where no window manager gives a full-screen window the display's
// size, SDL still reports that size, while the driver draws into the window as it is.
IVec2 DrawableSize(SDL_Window* window);

}  // namespace engine
