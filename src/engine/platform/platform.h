// Everything that belongs to the device. A port to another one implements this class, and changes nothing else.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key { Back, Home, Menu, Space };

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Pinch, Twist };

  Kind kind;
  int finger = 0;    // the mouse is finger 0
  Vec2 position{0};  // screen pixels, from the bottom left
  Key key = Key::Back;
  float amount = 0;  // wheel notches: positive spreads the fingers, or twists anticlockwise
};

// What is fixed when the app starts.
struct Device {
  IVec2 screenSize{1280, 720};
  float dpi = 96;
  std::string model = "Desktop";
  std::string system = "Linux";
  std::string appVersion = "1.0.0";
  std::string locale = "en_US";
  uint64_t seed = 1;
  bool hasSound = false;
  std::filesystem::path dataFolder;
  std::filesystem::path cacheFolder;
  std::filesystem::path picturesFolder;
  std::filesystem::path assetsFolder;
  std::map<std::string, std::string, std::less<>> settings;  // the settings file: addresses, ids and keys

  // Empty when the key is not set.
  std::string Setting(std::string_view key) const {
    const auto found = settings.find(key);
    return found == settings.end() ? std::string() : found->second;
  }
};

class Platform {
 public:
  explicit Platform(Device device) : device(std::move(device)) {}
  virtual ~Platform() = default;

  virtual std::chrono::system_clock::time_point Now() const { return std::chrono::system_clock::now(); }
  // Then frames take no real time, and a frame waits for the threads and requests that earlier ones started.
  virtual bool HasVirtualTime() const { return false; }
  virtual bool IsNetworkReachable() const { return true; }
  // Opens a page, a mail or a store link outside the app.
  virtual void OpenAddress(const std::string& address) = 0;

  void Post(const InputEvent& event) { _events.push_back(event); }
  std::vector<InputEvent> TakeEvents() { return std::exchange(_events, {}); }

  Device device;

 private:
  std::vector<InputEvent> _events;
};

}  // namespace engine
