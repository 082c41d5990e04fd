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

TEST(FramePacer, AnUntouchedScreenSlowsDownAndATouchOrAHeldFingerKeepsTheFullRate) {
  using std::chrono::seconds;
  const auto start = FramePacer::Timer::now();
  const auto period = [](int rate) { return FramePacer::Timer::duration(seconds(1)) / rate; };
  FramePacer pacer(start);
  EXPECT_EQ(pacer.Period(start, 60), period(60));
  EXPECT_EQ(pacer.Period(start + FramePacer::kSettling / 2, 60), period(60));

  const auto quiet = start + FramePacer::kSettling;
  EXPECT_TRUE(pacer.IsQuiet(quiet));
  EXPECT_EQ(pacer.Period(quiet, 60), period(FramePacer::kQuietRate));
  EXPECT_EQ(pacer.Period(quiet, 0), period(FramePacer::kQuietRate));
  EXPECT_EQ(pacer.Period(quiet, 10), period(10));  // never faster than the game asks

  pacer.Touched(quiet, true);
  EXPECT_FALSE(pacer.IsQuiet(quiet));
  EXPECT_EQ(pacer.Period(quiet, 60), period(60));
  const auto held = quiet + 3 * FramePacer::kSettling;
  EXPECT_FALSE(pacer.IsQuiet(held));
  pacer.Touched(held, false);
  EXPECT_FALSE(pacer.IsQuiet(held + FramePacer::kSettling / 2));
  EXPECT_TRUE(pacer.IsQuiet(held + FramePacer::kSettling));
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
