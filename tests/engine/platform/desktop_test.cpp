#include <SDL2/SDL_events.h>

#include "engine/platform/desktop_device.h"
#include "engine/platform/desktop_input.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/frame_pacer.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Desktop = testing_support::EngineTest;
using enum InputEvent::Kind;

TEST_F(Desktop, FoldersLanguageAndSettingsFollowTheEnvironment) {
  const auto home = folder.Path();
  std::map<std::string, std::string> variables = {
      {"HOME", home}, {"XDG_CACHE_HOME", "/caches"}, {"XDG_DATA_HOME", "relative"}, {"LANG", "ru_RU.UTF-8"}};
  const auto environment = [&](const char* name) { return variables[name]; };
  WriteFile(home / ".config/user-dirs.dirs", "# note\nXDG_PICTURES_DIR=\"$HOME/Изображения\"\n");
  WriteFile(home / ".config/app/settings.json", R"({"key": "value"})");

  const Device device = DesktopDevice({.appName = "app"}, environment);
  EXPECT_EQ(device.dataFolder, home / ".local/share/app");
  EXPECT_EQ(device.cacheFolder, "/caches/app");
  EXPECT_EQ(device.picturesFolder, home / "Изображения");
  EXPECT_EQ(device.locale, "ru_RU");
  EXPECT_EQ(device.Setting("key"), "value");

  variables = {{"LC_ALL", "C.UTF-8"}, {"LANG", "ru_RU"}};
  EXPECT_THROW(DesktopDevice({.appName = "app"}, environment), std::runtime_error);
  const Device chosen = DesktopDevice({.appName = "app", .dataFolder = "/data"}, environment);
  EXPECT_EQ(chosen.picturesFolder, "/data/pictures");
  EXPECT_EQ(chosen.locale, "en_US");
  EXPECT_THAT(problems, ::testing::IsEmpty());
}

TEST_F(Desktop, OnlyPagesMailAndStoreLinksAreOpened) {
  for (const char* address : {"http://a.test", "HTTPS://a.test/?x=$(y)", "mailto:a@b.test", "market://details?id=a"}) {
    EXPECT_TRUE(DesktopPlatform::MayOpen(address)) << address;
  }
  for (const char* address : {"", "file:///etc/passwd", "/bin/sh", "--help", "httpx://a", " http://a", "http"}) {
    EXPECT_FALSE(DesktopPlatform::MayOpen(address)) << address;
  }
}

TEST_F(Desktop, TouchesAreNumberedAndPlacedOnTheScreenBetweenTheBars) {
  DesktopInput input(platform);
  // The 1280x720 screen shows at half its size, with a bar of 80 on each side.
  const Vec2 window(800, 360);
  const auto touch = [&](Uint32 type, SDL_FingerID id, Vec2 at) {
    input.Take({.tfinger = {.type = type, .fingerId = id, .x = at.x / window.x, .y = at.y / window.y}}, window);
  };
  touch(SDL_FINGERDOWN, 5, {40, 100});
  touch(SDL_FINGERUP, 5, {400, 100});
  touch(SDL_FINGERDOWN, 7, {100, 90});
  touch(SDL_FINGERDOWN, 8, {400, 180});
  touch(SDL_FINGERUP, 7, {100, 90});
  input.Take({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = 1, .x = 99}}, window);
  input.Take({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = 1, .x = 80, .y = 359}}, window);
  input.CancelAll();

  std::vector<std::tuple<InputEvent::Kind, int, long, long>> events;
  for (const auto& event : platform.TakeEvents()) {
    events.emplace_back(event.kind, event.finger, std::lround(event.position.x), std::lround(event.position.y));
  }
  const decltype(events) expected = {{PointerDown, 0, 40, 540}, {PointerDown, 1, 640, 360},
                                     {PointerUp, 0, 40, 540},   {PointerDown, 0, 1, 1},
                                     {PointerCancel, 0, 1, 1},  {PointerCancel, 1, 640, 360}};
  EXPECT_EQ(events, expected);
}

using std::chrono::milliseconds;
using std::chrono::seconds;
using Timer = FramePacer::Timer;

// The loop as the window runs it, on a virtual clock. Each frame costs the process what its pace is given to cost,
// and shows a walker and a slow drift as the screen would: each drawn again once it has moved far enough for the pace.
struct PacedLoop {
  struct Seen {
    int frames = 0, steps = 0;
    float jump = 0;  // the walker's largest
    Timer::duration spent{};
  };

  double scenery = 14, between = 0.4;  // in milliseconds of processor time
  float walk = 0, drift = 15;          // in pixels a second
  Timer::time_point now = Timer::now();
  FramePacer pacer{now};
  Pace pace = Pace::Busy;
  float walked = 0, drifted = 0, motion = 0;

  Timer::duration CostOf(Pace of) const {
    const double cost = of == Pace::Busy ? 1.5 * scenery : of == Pace::Scenery ? scenery : between;
    return std::chrono::duration_cast<Timer::duration>(std::chrono::duration<double, std::milli>(cost));
  }
  // The frames that begin within that time from now.
  Seen Run(Timer::duration length) {
    Seen seen;
    for (const auto end = now + length; pacer.Due() < end;) {
      now = pacer.Due();
      const auto frame = pacer.Begin(now, 60, CostOf(pace), motion);
      pace = frame.pace;
      const float step = std::chrono::duration<float>(frame.step).count();
      walked += walk * step;
      drifted += drift * step;
      const float within = pace == Pace::Busy ? 0 : pace == Pace::Scenery ? 0.5f : 2;
      motion = 0;
      for (float* moved : {&walked, &drifted}) {
        if (*moved > 0 && *moved >= within) motion = std::max(motion, std::exchange(*moved, 0.f));
      }
      if (walked == 0 && walk > 0) seen.jump = std::max(seen.jump, motion);
      ++seen.frames;
      seen.steps += pace == Pace::Scenery;
      seen.spent += CostOf(pace);
    }
    return seen;
  }
};

TEST(FramePacer, TheScreenTurnsQuietEightSecondsAfterTheLastTouchOrLift) {
  PacedLoop loop;
  const auto start = loop.now;
  EXPECT_EQ(loop.Run(milliseconds(7990)).frames, loop.Run(milliseconds(0)).frames + 480);  // all at 60 a second
  EXPECT_FALSE(loop.pacer.IsQuiet(start + milliseconds(7990)));
  EXPECT_TRUE(loop.pacer.IsQuiet(start + seconds(8)));

  loop.pacer.Touched(start + seconds(10), true);
  EXPECT_FALSE(loop.pacer.IsQuiet(start + seconds(60)));
  loop.pacer.Touched(start + seconds(60), false);
  EXPECT_FALSE(loop.pacer.IsQuiet(start + milliseconds(67990)));
  EXPECT_TRUE(loop.pacer.IsQuiet(start + seconds(68)));
}

// Without a graphics card a step of the scenery costs a lot, and the least rates alone take more than a twentieth of a
// core: a walker then gets a fortieth more, and no more. With one, or a small window, what moves fast moves by at most
// 4 pixels a frame, and the scenery steps as often as a twentieth of a core allows, never less than ten times a second.
TEST(FramePacer, QuietFramesComeAsFastAsTheWalkerNeedsAndTheirCostAllows) {
  struct Case {
    std::string machine;
    double scenery, between;
    float walk;
    int frames, steps;
    float jump;
    double share;  // of one core, at most
  } cases[] = {
      {"no card, still", 14, 0.4, 0, 10, 10, 0, 0.15},
      {"no card, walking", 7, 3, 120, 18, 10, 6.7f, 0.07 + 0.025},
      {"a card, walking", 0.5, 0.3, 120, 60, 60, 2, 0.05},
      {"a small window, still", 2.5, 1, 0, 20, 20, 0, 0.05},
      {"a weaker card, walking fast", 2, 0.3, 160, 40, 22, 4, 0.05},
      {"no card, walking slowly enough", 14, 3, 35, 10, 10, 3.5f, 0.14},
  };
  for (const Case& test : cases) {
    PacedLoop loop{.scenery = test.scenery, .between = test.between, .walk = test.walk};
    loop.Run(seconds(12));
    const auto seen = loop.Run(seconds(1));
    EXPECT_NEAR(seen.frames, test.frames, 1) << test.machine;
    EXPECT_NEAR(seen.steps, test.steps, 1) << test.machine;
    EXPECT_LE(seen.jump, test.jump + 0.1f) << test.machine;
    EXPECT_LE(std::chrono::duration<double>(seen.spent).count(), test.share + 1e-3) << test.machine;
  }
}

// A touch on a quiet screen brings the next frame forward to it, however far off it was, and that frame draws
// everything where it is.
TEST(FramePacer, ATapOnAQuietScreenIsAnsweredAtOnce) {
  PacedLoop loop;
  loop.Run(seconds(10));
  ASSERT_EQ(loop.pacer.Due() - loop.now, milliseconds(100));
  const auto tap = loop.now + milliseconds(10);
  loop.pacer.Touched(tap, false);
  EXPECT_EQ(loop.pacer.Due(), tap);
  const auto frame = loop.pacer.Begin(tap, 60, {}, 0);
  EXPECT_EQ(frame.pace, Pace::Busy);
  EXPECT_EQ(frame.step, milliseconds(10));
  EXPECT_EQ(loop.pacer.Due() - tap, Timer::duration(seconds(1)) / 60);
}

TEST_F(Desktop, OnlyTouchesKeysAndTheWheelCountAsInput) {
  DesktopInput input(platform);
  const Vec2 window(1280, 720);
  EXPECT_FALSE(input.Take({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}}, window));
  EXPECT_FALSE(input.Take({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = 3, .x = 5}}, window));
  EXPECT_TRUE(input.Take({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = 1, .x = 5, .y = 5}}, window));
  EXPECT_TRUE(input.IsTouching());
  EXPECT_TRUE(input.Take({.motion = {.type = SDL_MOUSEMOTION, .x = 9, .y = 5}}, window));
  EXPECT_TRUE(input.Take({.button = {.type = SDL_MOUSEBUTTONUP, .button = 1, .x = 9, .y = 5}}, window));
  EXPECT_FALSE(input.IsTouching());
  EXPECT_TRUE(input.Take({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}}, window));
  EXPECT_TRUE(input.Take({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}, window));
  EXPECT_FALSE(input.Take({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_a}}}, window));
  EXPECT_FALSE(input.Take({.type = SDL_CLIPBOARDUPDATE}, window));
}

// Another window that takes the focus mid-drag may also take the release: the drag must not go on under a hovering
// mouse, and the next press starts afresh.
TEST_F(Desktop, LosingTheFocusCancelsThePressesAndTheirLateReleasesAreNone) {
  DesktopInput input(platform);
  const Vec2 window(1280, 720);
  const SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
  EXPECT_FALSE(input.Take(focusLost, window));
  input.Take({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = 1, .x = 100, .y = 100}}, window);
  EXPECT_TRUE(input.Take(focusLost, window));
  EXPECT_FALSE(input.IsTouching());
  EXPECT_FALSE(input.Take({.motion = {.type = SDL_MOUSEMOTION, .x = 300, .y = 100}}, window));
  EXPECT_FALSE(input.Take({.button = {.type = SDL_MOUSEBUTTONUP, .button = 1, .x = 300, .y = 100}}, window));
  input.Take({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = 1, .x = 500, .y = 100}}, window);

  std::vector<std::pair<InputEvent::Kind, long>> events;
  for (const auto& event : platform.TakeEvents()) events.emplace_back(event.kind, std::lround(event.position.x));
  // Each lands on the middle of its pixel.
  const decltype(events) expected = {{PointerDown, 101}, {PointerCancel, 101}, {PointerDown, 501}};
  EXPECT_EQ(events, expected);
}

}  // namespace
}  // namespace engine
