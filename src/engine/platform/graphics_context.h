// The OpenGL ES 3 context that everything is drawn with, and the window that shows the result.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/frame_pacer.h"

namespace engine {

// Does nothing when a window has made the context. Otherwise makes one that needs no display, for the rest of the
// program's life. Throws std::runtime_error when the machine cannot.
void EnsureGraphicsContext();

struct PixelRect;

// Memory that the window system shows from, laid out as a window's pixels: rows from the top, each pixel blue, green,
// red and a byte unused.
struct WindowMemory {
  uint8_t* pixels = nullptr;
  int rowLength = 0;
  // What must be written into it before it is shown, in pixels from the bottom left: the parts that changed and
  // whatever else it lacks. Any of the window beyond the picture is black already.
  std::vector<PixelRect> parts;
};

// Where the context's default framebuffer shows.
class Surface {
 public:
  virtual ~Surface() = default;

  virtual IVec2 PixelSize() const = 0;
  // True when it has lost what was last presented, as after a resize.
  virtual bool IsStale() const = 0;
  // Shows the default framebuffer.
  virtual void Present() = 0;
  // True when it can show parts of it alone, and cheaper than the whole.
  virtual bool PresentsParts() const { return false; }
  // Shows only these parts, in pixels from the bottom left; the rest stays as it was last presented.
  virtual void Present(std::span<const PixelRect> parts);
  // Where it can show pictures from memory, and cheaper than through the default framebuffer: memory to write these
  // parts into, and what else it lacks, before Present(parts) shows them. Empty when it cannot, this time or at all.
  virtual std::optional<WindowMemory> MemoryFor(std::span<const PixelRect> parts);
  // False when showing parts loses what the default framebuffer held, as a swap does: then all of it is drawn each
  // time, and the parts only say what changed.
  virtual bool KeepsFramebuffer() const { return true; }
  // How the frame is to be drawn: quiet while no one has touched it for a while, so that what changes is mostly
  // ambient motion.
  virtual Pace CurrentPace() const { return Pace::Busy; }
};

// The shapes of screen, width over height, that every layout holds.
inline constexpr float kNarrowestScreen = 4.f / 3, kWidestScreen = 20.f / 9;

// The largest rectangle of the screen's shape, in the middle of a surface.
inline Rect FitScreen(Vec2 screen, Vec2 surface) {
  const Vec2 size = glm::round(screen * std::min(surface.x / screen.x, surface.y / screen.y));
  const Vec2 corner = glm::floor((surface - size) / 2.f);
  return Rect::Between(corner, corner + size);
}

}  // namespace engine
