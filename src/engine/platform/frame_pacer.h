// When the loop steps the engine, and how each frame is drawn. A screen that no one has touched for a while shows
// mostly ambient motion: a turning wheel, a blink, a breath. Without a graphics card each frame of that costs a share
// of the processor, and it reads just as well at a few steps a second, so on a quiet screen the scenery is drawn anew
// only at those steps. Whatever walks, flies or is carried moves too fast for that, and is drawn at a rate of its own
// in the frames between, at which it moves by a few pixels at a time. Where a frame costs little, as with a graphics
// card or a small window, the scenery steps more often, up to every frame, as long as the quiet screen keeps within its
// share of the processor.
//
// Times are given to it, never read, so that it runs on any clock.
#pragma once

#include <chrono>

namespace engine {

enum class Pace {
  Busy,     // under a finger: everything is drawn exactly where it is
  Scenery,  // a step of the quiet scenery: only what moved too little to be seen stays where it was drawn
  Between,  // between those steps: what moves slowly waits for the next one
};

class FramePacer {
 public:
  using Timer = std::chrono::steady_clock;

  // After this long without a touch the screen is quiet. Whatever a touch set going has mostly ended by then.
  static constexpr Timer::duration kSettling = std::chrono::seconds(8);
  // The scenery's steps a second on a quiet screen, at the least.
  static constexpr int kQuietRate = 10;
  // The share of one core within which a quiet screen steps faster than that.
  static constexpr double kBudget = 0.05;
  // Where the scenery's least rate alone takes more than that, what moves fast may still take this much more.
  static constexpr double kMoversShare = 0.025;
  // How far, in pixels, what moves fast may move from one frame to the next, where the share allows.
  static constexpr float kSmoothMotion = 4;

  explicit FramePacer(Timer::time_point now);

  // Any input. While a finger stays down, the screen is not quiet either. A touch on a quiet screen brings the next
  // frame forward to now.
  void Touched(Timer::time_point now, bool stillDown);
  bool IsQuiet(Timer::time_point now) const { return !_down && now - _touched >= kSettling; }

  // When the next frame is due. Until then the loop waits for input.
  Timer::time_point Due() const { return _due; }

  struct Frame {
    Pace pace;
    Timer::duration step;  // from the frame before, as it was due
  };
  // Starts the frame that was due, at `now`, for a game that asks for `targetRate` frames a second. `spent` is the
  // processor time that the whole process took since the last one started, and `motion` how far, in pixels, anything
  // drawn in it had moved since it was shown before.
  Frame Begin(Timer::time_point now, int targetRate, Timer::duration spent, float motion);

 private:
  // At each step of the scenery: the rates for the next, from how fast things moved and what frames cost.
  void Plan(int fullRate);

  Timer::time_point _touched;
  bool _down = false;
  Timer::time_point _due, _previous;
  Pace _pace = Pace::Busy;
  double _frames = 0, _steps = 0;  // a second, while quiet
  Timer::time_point _nextStep;     // of the scenery: counted from the last one, so that the steps keep their rate
  float _speed = 0;                // in pixels a second, the fastest seen since the last step
  // In seconds of processor time, on average. As the screen turns quiet, a busy frame stands in for a step of the
  // scenery, and the frames between are taken to cost nothing, until they are seen.
  double _busyCost = 0, _sceneryCost = 0, _betweenCost = 0;
};

}  // namespace engine
