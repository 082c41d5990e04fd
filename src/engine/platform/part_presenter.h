// Showing only the parts of the window that changed, where the window system offers it. With Mesa's software renderer
// on X11, a part of the back buffer can be copied to the display without a swap, and then only that part travels; on
// Wayland, the parts are written to memory that the compositor shows from. With EGL, a swap can name the parts that
// changed, so that the compositor takes only those; a graphics card gains nothing by the copy, and keeps its swap in
// step with the display, so there only the swap is used.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/platform/graphics_context.h"

struct SDL_Window;

namespace engine {

struct PixelRect;

struct PartPresenter {
  // Shows these parts, in pixels from the bottom left. Empty where the context can only swap the whole.
  std::function<void(std::span<const PixelRect>)> present;
  // True when it swaps: then what the back buffer held before is lost, and the whole of it must be drawn each time.
  bool swaps = false;
  // Where the window system shows pictures from memory of ours: memory to write the parts into before `present`
  // shows them. Empty when it cannot this time, and then `present` swaps.
  std::function<std::optional<WindowMemory>(std::span<const PixelRect>)> memory;
  // Told of each swap of the whole, which shows what is not in that memory.
  std::function<void()> swapped;
};

// For the window's current context, asked of the binding that made it, and never of one that did not.
PartPresenter FindPartPresenter(SDL_Window* window);

// True when a driver's list of extensions, with a space between each two, names this one.
bool Offers(std::string_view extensions, std::string_view name);

}  // namespace engine
