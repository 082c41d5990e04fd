// Sequences that hold their routine until a condition is met. A time counts from the making of the wait.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/clock.h"
#include "foundation/generic/routines/step_sequence.h"

namespace Vyx::Generic::Routines {

using Predicate = std::function<bool()>;

// Polls a condition once for each Advance and goes on until it has the awaited value. The
// factories build every kind of wait from Until or While, and keep a counter or deadline in the
// lambda.
class Wait : public IStepSequence {
 public:
  Wait(Predicate predicate, bool value) : _predicate(std::move(predicate)), _value(value) {}

  static StepsPtr Until(Predicate predicate) { return std::make_shared<Wait>(std::move(predicate), true); }
  static StepsPtr While(Predicate predicate) { return std::make_shared<Wait>(std::move(predicate), false); }
  static StepsPtr Null() {
    return Until([] { return true; });
  }
  // Counts(2) goes on twice, with left at 1 and 0, and ends at the third advance; zero or less
  // ends at the first.
  static StepsPtr Counts(int n) {
    return While([left = int64_t{n}]() mutable { return --left >= 0; });
  }

  static StepsPtr Seconds(float t, std::function<double()> timer) {
    // The deadline is fixed here: made at 10 with t = 2.5, the wait ends at the first advance that
    // finds the timer at 12.5 or later.
    return While([timer, end = timer() + t] { return timer() < end; });
  }
  static StepsPtr Seconds(float t) {
    return Seconds(t, [] { return engine::Use<engine::Clock>().unscaledTime; });
  }
  static StepsPtr ScaledSeconds(float t) { return Seconds(t, engine::GameTime); }

  // Also advances those that have ended.
  static StepsPtr All(std::vector<StepsPtr> sequences) {
    return While([sequences = std::move(sequences)] {
      bool goesOn = false;
      // With || the sequences after the first that goes on would be skipped. An empty list ends at
      // once.
      for (const StepsPtr& sequence : sequences) goesOn |= sequence->Advance();
      return goesOn;
    });
  }

  bool Advance() override { return _predicate() != _value; }

 private:
  Predicate _predicate;
  bool _value;
};

}  // namespace Vyx::Generic::Routines
