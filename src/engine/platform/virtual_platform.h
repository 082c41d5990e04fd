// A device without hardware, for the scripted driver, the baker and the tests. Its wall clock moves with the frames.
#pragma once

#include "engine/core/runtime.h"
#include "engine/core/signal.h"

namespace engine {

class VirtualPlatform : public Platform {
 public:
  static constexpr int kFrameRate = 60;

  using Platform::Platform;

  // A device whose data folder is `folder`, with the cache and the exported pictures below it.
  static Device DeviceIn(const std::filesystem::path& folder) {
    return {.dataFolder = folder, .cacheFolder = folder / "cache", .picturesFolder = folder / "pictures"};
  }

  // Lets a frame's time pass on the wall clock alone, as it does for a paused app.
  void Idle() { now += std::chrono::nanoseconds(std::nano::den / kFrameRate + 1); }
  void Step(Runtime& runtime) {
    Idle();
    runtime.Step(1.f / kFrameRate);
  }

  std::chrono::system_clock::time_point Now() const override { return now; }
  bool HasVirtualTime() const override { return true; }
  bool IsNetworkReachable() const override { return reachable; }
  void OpenAddress(const std::string& address) override { opened.Raise(address); }

  // Starts at the real time, so that it can be compared with the dates of files.
  std::chrono::system_clock::time_point now =
      std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  bool reachable = true;
  Signal<const std::string&> opened;
};

}  // namespace engine
