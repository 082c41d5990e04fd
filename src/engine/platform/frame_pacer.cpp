#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace engine {

void FramePacer::Touched(Timer::time_point now, bool stillDown) {
  _touched = now;
  _down = stillDown;
}

FramePacer::Timer::duration FramePacer::Period(Timer::time_point now, int targetRate) const {
  const int rate = targetRate > 0 ? targetRate : 60;
  return Timer::duration(std::chrono::seconds(1)) / (IsQuiet(now) ? std::min(rate, kQuietRate) : rate);
}

}  // namespace engine
