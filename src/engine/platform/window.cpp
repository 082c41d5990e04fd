#include "engine/platform/window.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/platform/desktop_input.h"
#include "engine/platform/drawable_size.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/held_buttons.h"
#include "engine/platform/part_presenter.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"

namespace engine {
namespace {

// After a longer stall the game carries on from where it was, and does not leap ahead.
constexpr float kLongestStep = 0.1f;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// The display's shape, within what the layouts hold, and no more pixels than are worth drawing.
IVec2 FullScreenSize() {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return Device().screenSize;
  const Vec2 display(mode.w, mode.h);
  const Vec2 shape(std::clamp(display.x / display.y, kNarrowestScreen, kWidestScreen), 1);
  return FitScreen(shape, {display.x, std::min(display.y, 1080.f)}).Size();
}

// True when an event came before `due`.
bool WaitForEvent(std::chrono::steady_clock::time_point due) {
  const auto left = std::chrono::floor<std::chrono::milliseconds>(due - std::chrono::steady_clock::now()).count();
  return left > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(left)) == 1;
}

// What all the process's threads have taken, the renderer's among them.
std::chrono::nanoseconds ProcessorTime() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to search, the library would fall back on a window that no one can see. With no desktop, as on a kiosk, the
  // window takes the whole display.
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? (x11 ? "x11,wayland" : "wayland") : x11 ? "x11" : "kmsdrm");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, std::optional<IVec2> screenSize, bool fullscreen)
    : _window(nullptr, &SDL_DestroyWindow),
      _context(nullptr, &SDL_GL_DeleteContext),
      _screenSize(screenSize.value_or(fullscreen ? FullScreenSize() : Device().screenSize)) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _screenSize.x,
                                 _screenSize.y, flags));
  if (!_window) Fail("cannot open a window");
  _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) Fail("OpenGL ES 3 is not available");
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  _raiseEvent = SDL_RegisterEvents(1);
  _parts = FindPartPresenter(_window.get());
  _pixelSize = DrawableSize(_window.get());
}

Window::~Window() = default;

// A swap, and not a copy of the whole, also tells the driver to look at the window's size again.
void Window::Present() {
  SDL_GL_SwapWindow(_window.get());
  if (_parts.swapped) _parts.swapped();
  _stale = false;
}

void Window::Present(std::span<const PixelRect> parts) {
  if (!_parts.present) return Present();
  _parts.present(parts);
}

std::optional<WindowMemory> Window::MemoryFor(std::span<const PixelRect> parts) {
  return _parts.memory ? _parts.memory(parts) : std::nullopt;
}

void Window::AskToRaise() const {
  SDL_Event event{};
  event.type = _raiseEvent;
  SDL_PushEvent(&event);
}

void Window::TakeEvents(Runtime& runtime, DesktopInput& input, FramePacer& pacer) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) runtime.quitRequested = true;
    if (event.type == _raiseEvent) {
      // Shown first: restoring a hidden window maps it without the notice of its showing, which resumes the app.
      SDL_ShowWindow(_window.get());
      SDL_RestoreWindow(_window.get());
      SDL_RaiseWindow(_window.get());
      continue;
    }
    // Asked anew at each of the window's events, of which a change of size is one: asking takes a round trip.
    if (event.type == SDL_WINDOWEVENT) _pixelSize = DrawableSize(_window.get());
    if (input.Take(event, PixelSize())) pacer.Touched(FramePacer::Timer::now(), input.IsTouching());
    if (event.type != SDL_WINDOWEVENT) continue;
    switch (event.window.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        ForgetHeldButtons(_window.get());
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        // A window that is not shown holds no press either.
        input.CancelAll();
        ForgetHeldButtons(_window.get());
        runtime.SetPaused(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        runtime.SetPaused(false);
        [[fallthrough]];
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        _stale = true;
        break;
      default:
        break;
    }
  }
}

void Window::Run(Runtime& runtime) {
  using Timer = FramePacer::Timer;
  DesktopInput input(runtime.GetPlatform());
  FramePacer pacer(Timer::now());
  auto spent = ProcessorTime();
  while (!runtime.quitRequested) {
    // Frames may lie far apart, so meanwhile it waits for input, to answer a touch at once.
    while (!runtime.quitRequested && WaitForEvent(pacer.Due())) TakeEvents(runtime, input, pacer);
    std::this_thread::sleep_until(pacer.Due());

    TakeEvents(runtime, input, pacer);
    if (runtime.quitRequested) break;
    if (runtime.IsPaused()) {
      SDL_WaitEvent(nullptr);
      pacer = FramePacer(Timer::now());
      continue;
    }
    const auto processor = ProcessorTime();
    const float motion = Existing<Graphics>() ? Existing<Graphics>()->Motion() : 0;
    const auto frame =
        pacer.Begin(Timer::now(), Use<Clock>().targetFrameRate, processor - std::exchange(spent, processor), motion);
    _pace = frame.pace;
    runtime.Step(std::min(std::chrono::duration<float>(frame.step).count(), kLongestStep));
  }
  runtime.Quit();
}

}  // namespace engine
