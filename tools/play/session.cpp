/*
 * Drives the app frame by frame on a virtual platform and records what it prints. The touch
 * methods post input events and then call Step, so an action takes effect only as frames pass; the
 * waits are built on the same Step. The log handler only notes an escaped exception, and Step
 * throws Failure for it after the frame, or AppQuit when the app asked to quit. The last place of
 * each finger is kept, so Slide and Release need not be told where it is.
 */
#include "play/session.h"

#include <algorithm>

#include "app/start.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/virtual_waits.h"
#include "engine/input/pointers.h"
#include "engine/platform/settings_file.h"
#include "engine/render/graphics.h"
#include "play/happenings.h"

namespace play {
namespace {

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * VirtualPlatform::kFrameRate)); }

Device DeviceFor(const Options& options, std::optional<TemporaryFolder>& temporary) {
  Device device =
      VirtualPlatform::DeviceIn(options.dataFolder.empty() ? temporary.emplace().Path() : options.dataFolder);
  device.screenSize = options.size;
  device.locale = options.locale;
  device.seed = options.seed;
  device.assetsFolder = options.assetsFolder.empty() ? app::ShippedAssetsFolder() : options.assetsFolder;
  device.settings = options.settings;
  // merge keeps keys that are already there, so options.settings win over the settings file.
  if (!options.settingsFile.empty()) device.settings.merge(ReadSettingsFile(options.settingsFile));
  return device;
}

}  // namespace

// DeviceFor may fill _temporary while _platform is being initialised, so _temporary must stay
// declared before it, and _claim after it.
Session::Session(const Options& options)
    : _platform(DeviceFor(options, _temporary)), _claim(_platform.device.dataFolder), _output(options.output) {
  // Connected before the runtime is made, so that its first messages are caught. kStarts is
  // indexed by LogLevel and must keep its order.
  _logging = Logged().Connect([this](LogLevel level, std::string_view text) {
    constexpr const char* kStarts[] = {"log info", "log warning", "log error", "exception"};
    Print(fmt::format("{} {}", kStarts[static_cast<int>(level)], text));
    if (level == LogLevel::Exception && _escaped.empty()) _escaped = text;
  });
  _runtime.emplace(_platform);
  // Connected before Start, so that the opening of the first scene is not missed.
  PrintHappenings(*this);
  if (options.draw) Use<Graphics>().DrawOffscreen();
  app::Start(options.scene.empty() ? app::kFirstScene : options.scene);
  if (!options.package.empty()) Use<Assets>().Mount(Package::Open(_platform.device.assetsFolder / options.package));
}

Session::~Session() {
  // The runtime goes while the output, the lines and the log handler still exist, so what it logs
  // on the way out is still printed.
  _runtime->Quit();
  _runtime.reset();
}

void Session::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // A paused frame still uses up the count, so waits end, but it leaves no frame time.
    if (_runtime->IsPaused()) {
      _platform.Idle();
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    _platform.Step(*_runtime);
    const auto taken = std::chrono::steady_clock::now() - start - std::exchange(Use<VirtualWaits>().total, {});
    _frameTimes.push_back(std::chrono::duration<float, std::milli>(taken).count());
    if (!_escaped.empty() && !ignoreEscapes) throw Failure("an exception escaped: " + _escaped);
    _escaped.clear();
    // Clearing the request keeps an ignored quit from being seen again after the next frame.
    if (!std::exchange(_runtime->quitRequested, false)) continue;
    Print("quit");
    if (!ignoreQuit) throw AppQuit();
  }
}

void Session::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Session::TryWaitUntil(const std::function<bool()>& condition, float seconds) {
  // A wait of n frames makes up to n + 1 tests, and a condition that already holds costs no frame.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    Step();
  }
  return true;
}

void Session::WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds) {
  if (!TryWaitUntil(condition, seconds)) throw Failure(fmt::format("timed out waiting for {}", what));
}

Node& Session::WaitForNode(std::string_view path) {
  while (!FindNode(path)) {
    WaitUntil(fmt::format("the node \"{}\"", path), [&] { return FindNode(path) != nullptr; });
    // What has only just been made has not had its first frame: nobody could see it yet, let alone touch it.
    Step();
  }
  return *FindNode(path);
}

void Session::Touch(InputEvent::Kind kind, Vec2 point, int finger) {
  _fingers[finger] = point;
  _platform.Post({.kind = kind, .finger = finger, .position = point});
}

void Session::Press(Vec2 point, int finger) {
  Touch(InputEvent::Kind::PointerDown, point, finger);
  Step();
}

void Session::Move(Vec2 point, int finger) {
  Touch(InputEvent::Kind::PointerMove, point, finger);
  Step();
}

void Session::Release(int finger) {
  Touch(InputEvent::Kind::PointerUp, _fingers[finger], finger);
  Step();
}

void Session::Slide(Vec2 to, float seconds, int finger) {
  const Vec2 from = _fingers[finger];
  const int steps = std::max(FramesIn(seconds), 1);
  // Counting from 1 ends the slide on the target itself: four steps from 0 to 100 give 25, 50, 75
  // and 100.
  for (int i = 1; i <= steps; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), finger);
}

void Session::Hold(Vec2 point, float seconds) {
  Press(point);
  Wait(seconds);
  Release();
}

void Session::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  Slide(to, seconds);
  Release();
}

void Session::Pinch(float amount) {
  constexpr int kSteps = 30;
  constexpr float kNarrowest = 0.15f;
  const Vec2 centre = ScreenSize() / 2.f;
  const auto halfGap = [&](int step) {
    // centre.y is half the height and there are two half gaps, so the sum below is the whole gap
    // as a fraction of the height. An amount of 0.3 goes from 0.15 to 0.45; -0.3 starts at 0.45
    // and closes to 0.15.
    const float widened = amount * static_cast<float>(step) / kSteps - std::min(amount, 0.f);
    return Vec2((kNarrowest + widened) * centre.y, 0);
  };
  for (int step = 0; step <= kSteps; ++step) {
    const auto kind = step == 0 ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerMove;
    Touch(kind, centre - halfGap(step), 0);
    Touch(kind, centre + halfGap(step), 1);
    Step();
  }
  // Posted without a step, so both fingers lift in the one frame that Release takes.
  Touch(InputEvent::Kind::PointerUp, _fingers[1], 1);
  Release();
}

void Session::TapWhenFree(Ref<Node> node) {
  const std::string what = node->Path() + " to take touches";
  Vec2 centre(-1);
  WaitUntil(what, [&] {
    if (!node) throw Failure("gave up waiting for " + what + ": it is gone");
    const Vec2 before = std::exchange(centre, ScreenCenterOf(*node));
    return glm::distance(before, centre) < 2 && Reaches(centre, *node);
  });
  Tap(centre);
}

void Session::Back() {
  for (const auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
    _platform.Post({.kind = kind, .key = Key::Back});
    Step();
  }
}

void Session::Print(std::string line) {
  std::ranges::replace(line, '\n', ' ');
  if (_output) *_output << line << '\n' << std::flush;
  _lines.push_back(std::move(line));
}

// `since` must not exceed the number of lines, so a count taken before Forget() no longer serves.
bool Session::Printed(std::string_view start, size_t since) const {
  return std::ranges::any_of(std::span(_lines).subspan(since),
                             [&](const auto& line) { return line.starts_with(start); });
}

}  // namespace play
