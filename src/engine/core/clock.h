// Game time. It moves only when the runtime steps, so nothing depends on how fast the machine is.
#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace engine {

class Clock : public Service {
 public:
  void Advance(float seconds) {
    ++frame;
    unscaledDelta = seconds;
    delta = seconds * scale;
    unscaledTime += unscaledDelta;
    time += delta;
  }

  int64_t frame = 0;
  double time = 0;
  double unscaledTime = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int targetFrameRate = 60;
};

inline float DeltaTime() { return Use<Clock>().delta; }
inline double GameTime() { return Use<Clock>().time; }
inline int64_t FrameCount() { return Use<Clock>().frame; }

}  // namespace engine
