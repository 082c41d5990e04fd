// Showing only the changed parts of a window on Wayland with Mesa's software renderer. Its swap names no parts: it
// copies the whole frame into a buffer that it hands to the compositor, which then takes the whole. Here the parts
// that changed are read back from the window's framebuffer into buffers of our own, in memory shared with the
// compositor, and only those are named to it.
#pragma once

#include "engine/platform/part_presenter.h"

struct SDL_Window;

namespace engine {

// Empty where the window is not on Wayland, a graphics card draws it, or the compositor lacks what it needs.
PartPresenter FindWaylandPresenter(SDL_Window* window);

}  // namespace engine
