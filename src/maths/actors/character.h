// The base of every animated actor. It sets flags through its controller, and waits for tagged states.
#pragma once

#include <functional>

#include "engine/core/waits.h"
#include "engine/tween/tween.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/actors/state_triggers.h"

namespace Vyx::Arithmetic {

template <class TController>
class Character : public SceneObject {
 public:
  TController& Controller() const { return Require<TController>(); }

  // The action runs once, at the next entry or exit.
  void SubscribeOnStateEnter(StateType stateType, std::function<void()> action) {
    Start(*this, Once(Entered(stateType), std::move(action)));
  }
  void SubscribeOnStateExit(StateType stateType, std::function<void()> action) {
    Start(*this, Once(Exited(stateType), std::move(action)));
  }

 protected:
  Signal<>& Entered(StateType tag) const { return TaggedState(Require<Animator>(), tag).entered; }
  Signal<>& Exited(StateType tag) const { return TaggedState(Require<Animator>(), tag).exited; }
  Tween MoveTo(Vec3 position, float seconds) const {
    return TweenMove(GetNode(), position, seconds).With(Ease::Linear);
  }

 private:
  static Task<> Once(Signal<>& signal, std::function<void()> action) {
    co_await signal;
    action();
  }
};

}  // namespace Vyx::Arithmetic
