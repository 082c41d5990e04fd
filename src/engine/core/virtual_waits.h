// Under virtual time a frame waits for the threads that earlier ones started, so that runs repeat. On a real device
// it would not, so a measurement of frames leaves these waits out.
#pragma once

#include <chrono>

#include "engine/core/runtime.h"

namespace engine {

struct VirtualWaits : Service {
  std::chrono::steady_clock::duration total{};
};

// Does nothing on a real device.
template <class Wait>
void WaitIfTimeIsVirtual(Wait&& wait) {
  if (!CurrentPlatform().HasVirtualTime()) return;
  const auto start = std::chrono::steady_clock::now();
  wait();
  Use<VirtualWaits>().total += std::chrono::steady_clock::now() - start;
}

}  // namespace engine
