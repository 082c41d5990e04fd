// Turns an animator's changes of state into event entities of the UI pool, which the stories and the steps follow.
#pragma once

#include "engine/animation/state_behaviour.h"
#include "painting/systems/pool_systems.h"

namespace Tintwork {

// Every state that a story waits for, or that begins a paint step, must carry this.
class EntityAnimatorStateBehaviour : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

// These two flag spent events for destruction.
class AnimatorEnterReactiveSystem : public ReactivePoolsSystem {
 public:
  explicit AnimatorEnterReactiveSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class AnimatorExitReactiveSystem : public ReactivePoolsSystem {
 public:
  explicit AnimatorExitReactiveSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

}  // namespace Tintwork
