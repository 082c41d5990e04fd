#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

int RateOf(int targetRate) { return targetRate > 0 ? targetRate : 60; }

FramePacer::Timer::duration PeriodOf(double rate) {
  return std::chrono::duration_cast<FramePacer::Timer::duration>(Seconds(1 / rate));
}

// Over about the last eight frames of the kind: a stall or a load passes, a new scene's cost is soon seen.
void Average(double& cost, double spent) { cost += (spent - cost) / 8; }

}  // namespace

FramePacer::FramePacer(Timer::time_point now) : _touched(now), _due(now), _previous(now - PeriodOf(60)) {}

void FramePacer::Touched(Timer::time_point now, bool stillDown) {
  if (IsQuiet(now)) _due = std::min(_due, now);
  _touched = now;
  _down = stillDown;
}

FramePacer::Frame FramePacer::Begin(Timer::time_point now, int targetRate, Timer::duration spent, float motion) {
  const int full = RateOf(targetRate);
  Average(_pace == Pace::Busy      ? _busyCost
          : _pace == Pace::Scenery ? _sceneryCost
                                   : _betweenCost,
          Seconds(spent).count());
  // As if it moved that far in a frame. What moves slowly and was held for a few is taken to be faster than it is, but
  // then the frames it asks for come only a little closer than it needs, and that dies away.
  if (_pace != Pace::Busy) _speed = std::max(_speed, motion * static_cast<float>(_frames));

  const Timer::duration step = _due - std::exchange(_previous, _due);
  if (!IsQuiet(now)) {
    _pace = Pace::Busy;
    _due = std::max(_due + PeriodOf(full), now);
    return {_pace, step};
  }
  if (_pace == Pace::Busy) {
    _sceneryCost = _busyCost;
    _betweenCost = 0;
    _frames = _steps = std::min(kQuietRate, full);
    _nextStep = now;
  }
  // Half a frame early rather than a frame late, as the frames between may not fall evenly.
  if (_pace == Pace::Busy || now >= _nextStep - PeriodOf(_frames) / 2) {
    if (_pace != Pace::Busy) Plan(full);
    _pace = Pace::Scenery;
    _nextStep = std::max(_nextStep + PeriodOf(_steps), now);
    _speed = 0;
  } else {
    _pace = Pace::Between;
  }
  _due = std::max(_due + PeriodOf(_frames), now);
  return {_pace, step};
}

void FramePacer::Plan(int fullRate) {
  const double full = fullRate, least = std::min(kQuietRate, fullRate);
  const double scenery = _sceneryCost, between = _betweenCost;
  // What moves fast first: enough frames for it to move by little at a time, as far as its share allows.
  double frames = std::clamp(std::ceil(double{_speed} / kSmoothMotion), least, full);
  const double allowed = std::max(kBudget, least * scenery + kMoversShare);
  if (between > 0) frames = std::clamp((allowed - least * scenery) / between + least, least, frames);
  // Then the scenery, as often as the budget allows, and where it fits, at every frame or more.
  double steps = least;
  if (frames * scenery <= kBudget) {
    steps = scenery > 0 ? std::min(full, std::max(frames, kBudget / scenery)) : full;
  } else if (scenery > between) {
    steps = std::clamp((kBudget - frames * between) / (scenery - between), least, frames);
  }
  _steps = std::floor(steps);
  _frames = std::max(std::floor(frames), _steps);
}

}  // namespace engine
