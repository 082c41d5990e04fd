// How often the loop steps the engine. A screen that no one has touched for a while shows only ambient motion: a
// turning wheel, a blink, a breath. That reads just as well at a few frames a second, and without a graphics card each
// frame costs a share of the processor. Whatever answers a finger gets the full rate, from the touch on.
#pragma once

#include <chrono>

namespace engine {

class FramePacer {
 public:
  using Timer = std::chrono::steady_clock;

  // After this long without a touch the screen is quiet. Whatever a touch set going has mostly ended by then.
  static constexpr Timer::duration kSettling = std::chrono::seconds(8);
  static constexpr int kQuietRate = 10;

  explicit FramePacer(Timer::time_point now) : _touched(now) {}

  // Any input. While a finger stays down, the screen is not quiet either.
  void Touched(Timer::time_point now, bool stillDown);
  bool IsQuiet(Timer::time_point now) const { return !_down && now - _touched >= kSettling; }
  // Between one frame and the next, for a game that asks for `targetRate` frames a second.
  Timer::duration Period(Timer::time_point now, int targetRate) const;

 private:
  Timer::time_point _touched;
  bool _down = false;
};

}  // namespace engine
