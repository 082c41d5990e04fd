// The running engine: owns the services and steps them, frame by frame. One exists at a time.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/platform/platform.h"

namespace engine {

class Runtime {
 public:
  explicit Runtime(Platform& platform);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Current();
  static bool Exists();

  void Step(float seconds);
  void SetPaused(bool paused);
  // Tells everyone that the app is closing. Whoever runs the loop calls it once, after the last step.
  void Quit();

  Platform& GetPlatform() const { return _platform; }
  bool IsPaused() const { return _paused; }

  bool quitRequested = false;

 private:
  friend void detail::AddService(Service*& slot, std::unique_ptr<Service> service);

  struct Entry {
    Service** slot;
    std::unique_ptr<Service> service;
  };

  template <class Visit>
  void ForEachService(Visit&& visit);

  Platform& _platform;
  std::vector<Entry> _services;
  bool _paused = false;
};

inline Platform& CurrentPlatform() { return Runtime::Current().GetPlatform(); }
inline const Device& CurrentDevice() { return CurrentPlatform().device; }
inline Vec2 ScreenSize() { return CurrentDevice().screenSize; }

// Asks the loop to end after this frame.
inline void QuitApplication() { Runtime::Current().quitRequested = true; }

}  // namespace engine
