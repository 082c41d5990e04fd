// State behaviours that switch their animator's root motion.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine {

// Sets the flag on entering the state and does not remember the earlier value, so root motion
// stays as set until something else changes it.
class RootMotionStateEnterBehaviour : public StateBehaviour {
 public:
  static void Describe(Type<RootMotionStateEnterBehaviour>& type);

  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override { animator.rootMotion = RootMotion; }

  bool RootMotion = true;
};

// The counterpart for leaving the state. With the default values, both on one state turn root
// motion on at entry and off at exit.
class RootMotionStateExitBehaviour : public StateBehaviour {
 public:
  static void Describe(Type<RootMotionStateExitBehaviour>& type);

  void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override { animator.rootMotion = RootMotion; }

  bool RootMotion = false;
};

}  // namespace Vyx::Engine
