// One run of the whole app on a virtual device, worked only as a child could: by touches and the back key.
// Points are screen pixels from the bottom left.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/virtual_platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder_claim.h"
#include "engine/storage/temporary_folder.h"

namespace play {

using namespace engine;

// A command could not be carried out, or an exception escaped one of the app's callbacks.
class Failure : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Thrown out of whatever was stepping when the app quit.
struct AppQuit {};

struct Options {
  std::filesystem::path dataFolder;  // empty: a temporary one
  std::filesystem::path settingsFile;
  std::filesystem::path assetsFolder;  // empty: the one beside the program
  std::map<std::string, std::string, std::less<>> settings;
  uint64_t seed = 1;
  IVec2 size{1280, 720};
  std::string locale = "en_US";
  bool draw = false;
  // For a look at one scene: the package file to mount, below the assets folder, and the scene to start with.
  std::string package;
  std::string scene;
  std::ostream* output = nullptr;
};

class Session : public Object {
 public:
  static constexpr float kPatience = 60;

  explicit Session(const Options& options = {});
  ~Session() override;

  void Step(int frames = 1);
  void Wait(float seconds);
  // Tests before every frame. Fails with "timed out waiting for <what>".
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds = kPatience);
  // The same, giving false instead.
  bool TryWaitUntil(const std::function<bool()>& condition, float seconds);
  Node& WaitForNode(std::string_view path);

  // Each of these three takes one frame.
  void Press(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Release(int finger = 0);
  // Moves a finger that is down.
  void Slide(Vec2 to, float seconds, int finger = 0);

  void Tap(Vec2 point) { Hold(point, 0.05f); }
  void Hold(Vec2 point, float seconds);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.5f);
  // Two fingers about the screen's centre, parting by this fraction of its height (closing, when negative).
  void Pinch(float amount);
  // Waits until the node stands still and nothing covers its centre, then taps it.
  void TapWhenFree(Ref<Node> node);
  void TapWhenFree(std::string_view path) { TapWhenFree(WaitForNode(path)); }

  void Back();
  void SetPaused(bool paused) { _runtime->SetPaused(paused); }

  // Writes a line of the output.
  void Print(std::string line);
  const std::vector<std::string>& Lines() const { return _lines; }
  // Whether a line from number `since` on starts with this.
  bool Printed(std::string_view start, size_t since = 0) const;

  // How long each frame really took, in milliseconds, since the last call.
  std::vector<float> TakeFrameTimes() { return std::exchange(_frameTimes, {}); }
  // Drops the recorded lines and times, which a long run would otherwise pile up.
  void Forget() {
    _lines.clear();
    _frameTimes.clear();
  }
  VirtualPlatform& GetPlatform() { return _platform; }

  bool ignoreQuit = false;
  // As the app itself does: an exception that escapes a callback is logged, and the frame goes on.
  bool ignoreEscapes = false;

 private:
  void Touch(InputEvent::Kind kind, Vec2 point, int finger);

  std::optional<TemporaryFolder> _temporary;
  VirtualPlatform _platform;
  DataFolderClaim _claim;
  std::ostream* _output;
  std::vector<std::string> _lines;
  std::vector<float> _frameTimes;
  std::map<int, Vec2> _fingers;
  std::string _escaped;
  Connection _logging;
  std::optional<Runtime> _runtime;
};

}  // namespace play
