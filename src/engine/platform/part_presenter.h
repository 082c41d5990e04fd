// Showing a part of the window's back buffer without a swap, where the window system offers it: with Mesa's software
// renderer on X11, only that part then travels to the display. A graphics card gains nothing by it, and keeps its swap
// in step with the display, so there it is not used.
#pragma once

#include <functional>

namespace engine {

struct PixelRect;

// For the current context: shows a part, in pixels from the bottom left. Empty where the context cannot, or where it
// has a graphics card.
std::function<void(const PixelRect&)> FindPartPresenter();

}  // namespace engine
