// Code attached to an animator's states. Register a subclass like a component, and content can list it under
// `behaviours`; each animator has copies of its own. One on a machine also hears of every state inside it.
#pragma once

#include "engine/animation/state_info.h"
#include "engine/core/signal.h"

namespace engine {

class Animator;

template <class T>
class Type;

class StateBehaviour : public Object {
 public:
  // A state is entered when the cross-fade to it starts, and left when the one from it ends.
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  // For the machine that it is attached to, with the hash of that machine's full path.
  virtual void OnMachineExit(Animator&, int32_t /*pathHash*/) {}
};

// Turns entering and leaving into signals, which a task can await.
class StateSignals : public StateBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { entered.Raise(); }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { exited.Raise(); }

  Signal<> entered;
  Signal<> exited;
};

}  // namespace engine
