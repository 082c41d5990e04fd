// Showing only the parts of the window that changed, where the window system offers it. With Mesa's software renderer
// on X11, a part of the back buffer can be copied to the display without a swap, and then only that part travels. With
// EGL, as on Wayland, a swap can name the parts that changed, so that the compositor takes only those; a graphics card
// gains nothing by the copy, and keeps its swap in step with the display, so there only the swap is used.
#pragma once

#include <functional>
#include <span>

namespace engine {

struct PixelRect;

struct PartPresenter {
  // Shows these parts, in pixels from the bottom left. Empty where the context can only swap the whole.
  std::function<void(std::span<const PixelRect>)> present;
  // True when it swaps: then what the back buffer held before is lost, and the whole of it must be drawn each time.
  bool swaps = false;
};

// For the current context, asked of the binding that made it, and never of one that did not.
PartPresenter FindPartPresenter();

}  // namespace engine
