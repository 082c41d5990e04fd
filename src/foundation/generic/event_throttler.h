// Passes an event on only when a delay has elapsed since the last one that passed. The others are dropped.
#pragma once

#include "engine/core/signal.h"

namespace Vyx::Generic::EventThrottling {

class EventThrottlerBase {
 public:
  explicit EventThrottlerBase(float throttleDelay) : ThrottleDelay(throttleDelay) {}

  bool CanDispatch() const { return ElapsedTime >= ThrottleDelay; }
  void Update(float time) { ElapsedTime += time; }

  float ThrottleDelay;
  float ElapsedTime = 0;
};

template <class... Payloads>
class EventThrottler : public EventThrottlerBase {
 public:
  using EventThrottlerBase::EventThrottlerBase;

  void HandleEvent(Payloads... payloads) {
    if (!CanDispatch()) return;
    Dispatched.Raise(payloads...);
    ElapsedTime = 0;
  }

  engine::Signal<Payloads...> Dispatched;
};

}  // namespace Vyx::Generic::EventThrottling
