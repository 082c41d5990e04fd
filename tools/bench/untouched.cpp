/*
 * Measures the processor time that a screen costs while it idles. The screen's name selects a list
 * of buttons from a table, the buttons are tapped through SDL's event queue, and after a settling
 * time the process's own processor time is read twice, a fixed span apart. All of this happens in
 * the coroutine handed to InWindow, so the waits suspend it instead of blocking.
 */
#include <SDL.h>
#include <sys/resource.h>

#include <iostream>

#include "bench/measures.h"
#include "engine/core/waits.h"
#include "engine/input/pointers.h"
#include "engine/scene/scenes.h"
#include "play/bots/launcher_bot.h"

namespace bench {
namespace {

using namespace engine;
using Timer = std::chrono::steady_clock;

constexpr auto kSettle = std::chrono::seconds(10);
constexpr auto kMeasured = std::chrono::seconds(30);

// Each screen, with the buttons that lead to it from the launcher.
const std::vector<std::pair<std::string, std::vector<std::string>>> kScreens = {
    {"Launcher", {}},
    {"Words menu", {"Words"}},
    {"Words play", {"Words", "MenuButtons/Play"}},
    {"WordsEng menu", {"WordsEng"}},
    {"WordsEng play", {"WordsEng", "MenuButtons/Play"}},
    {"Math play", {"Math"}},
    {"Painting menu", {"Painting"}},
    {"Painting play", {"Painting", "Level1"}},
    {"Atlas map", {"Atlas"}},
    {"Atlas safari", {"Atlas", "Safari"}},
};

// User and system time of the whole process, so its threads add up and a share can pass 100%. Only
// the difference of two readings means anything here.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Task<> RealTime(Timer::duration length) {
  const auto end = Timer::now() + length;
  co_await Until([end] { return Timer::now() >= end; });
}

// As the window system would send it, so that it takes the app's own way in.
void Press(Uint32 type, Vec2 at) {
  SDL_Event event{};
  // SDL counts y from the top and the engine from the bottom: on a screen 600 high, y 100 is sent
  // as 500.
  event.button = {.type = type,
                  .button = SDL_BUTTON_LEFT,
                  .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                  .clicks = 1,
                  .x = static_cast<int>(at.x),
                  .y = static_cast<int>(ScreenSize().y - at.y)};
  SDL_PushEvent(&event);
}

// Once the button stands still and takes a touch at its centre.
Task<> Tap(std::string path) {
  // Starts just off the screen, so that a first look does not pass for a button at rest; two looks
  // in a row must lie within 2 pixels.
  Vec2 centre(-1);
  co_await Until([&] {
    const Ref node = FindNode(path);
    if (!node) return false;
    const Vec2 before = std::exchange(centre, ScreenCenterOf(*node));
    return glm::distance(before, centre) < 2 && Reaches(centre, *node);
  });
  Press(SDL_MOUSEBUTTONDOWN, centre);
  // Keeps the press and the release out of the same frame.
  co_await Frames(3);
  Press(SDL_MOUSEBUTTONUP, centre);
}

}  // namespace

std::vector<std::string> UntouchedScreens() {
  std::vector<std::string> names;
  for (const auto& [name, taps] : kScreens) names.push_back(name);
  return names;
}

void MeasureUntouched(const std::string& screen) {
  const auto taps = std::ranges::find(kScreens, screen, [](const auto& entry) { return entry.first; });
  if (taps == kScreens.end()) throw std::invalid_argument(fmt::format("there is no screen \"{}\"", screen));
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::cout << "needs a display\n" << std::flush;
    std::_Exit(0);
  }
  // Capturing `taps` by reference works because InWindow does not return, which keeps this frame
  // alive.
  InWindow(true, [&taps]() -> Task<std::string> {
    co_await Until(play::IsInLauncher);
    for (const std::string& button : taps->second) co_await Tap(button);
    co_await RealTime(kSettle);
    const double before = ProcessorSeconds();
    co_await RealTime(kMeasured);
    // 1.5 seconds of processor time in the 30 measured give 0.05, printed as 5.0%.
    const double share = (ProcessorSeconds() - before) / std::chrono::duration<double>(kMeasured).count();
    co_return fmt::format("{:.1f}% of one core", 100 * share);
  });
}

}  // namespace bench
