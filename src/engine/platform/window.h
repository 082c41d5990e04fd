// The app's window, its graphics context, and the loop that runs the engine in it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/graphics_context.h"
#include "engine/platform/part_presenter.h"

struct SDL_Window;

namespace engine {

class DesktopInput;
class FramePacer;
class Runtime;

class Window : public Surface {
 public:
  // Without a size, a full-screen window takes one from the display. Throws std::runtime_error, with a message for the
  // user, when there is no display or no OpenGL ES 3.
  Window(const std::string& title, std::optional<IVec2> screenSize, bool fullscreen);
  ~Window() override;

  // Fixed: a window of another size shows the screen scaled, between bars.
  IVec2 ScreenSize() const { return _screenSize; }

  // Steps the engine at its target rate until it, or the user, asks to quit. While minimised it is paused.
  void Run(Runtime& runtime);
  // Any thread may ask: the window comes to the front, restored, when it next takes its events.
  void AskToRaise() const;

  IVec2 PixelSize() const override { return _pixelSize; }
  bool IsStale() const override { return _stale; }
  void Present() override;
  bool PresentsParts() const override { return static_cast<bool>(_parts.present); }
  bool KeepsFramebuffer() const override { return !_parts.swaps; }
  void Present(std::span<const PixelRect> parts) override;
  std::optional<WindowMemory> MemoryFor(std::span<const PixelRect> parts) override;
  Pace CurrentPace() const override { return _pace; }

 private:
  void TakeEvents(Runtime& runtime, DesktopInput& input, FramePacer& pacer);

  struct Video {
    Video();
    ~Video();
  } _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  PartPresenter _parts;
  IVec2 _screenSize{0};
  IVec2 _pixelSize{0};
  uint32_t _raiseEvent = 0;
  bool _stale = true;
  Pace _pace = Pace::Busy;
};

}  // namespace engine
