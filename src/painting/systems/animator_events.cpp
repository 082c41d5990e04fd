/*
 * Publishes each entry to or exit from an animator state as a new entity in the UI pool, and flags
 * that entity for destruction once the matching system has seen it. Waiting stories and the two
 * systems watch the same pair of components.
 */
#include "painting/systems/animator_events.h"

#include "engine/animation/animator.h"

namespace Tintwork {

void EntityAnimatorStateBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int) {
  // The entity joins the watching groups only with its second component, so a listener woken by it
  // finds both animator and state.
  Pools::sharedInstance().uI.CreateEntity().Add<AnimatorComponent>(animator).Add<AnimatorStateEnterComponent>(
      stateInfo);
}

void EntityAnimatorStateBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int) {
  Pools::sharedInstance().uI.CreateEntity().Add<AnimatorComponent>(animator).Add<AnimatorStateExitComponent>(stateInfo);
}

AnimatorEnterReactiveSystem::AnimatorEnterReactiveSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.uI, OnAdded(AllOf<AnimatorStateEnterComponent, AnimatorComponent>())) {}

void AnimatorEnterReactiveSystem::React(const Entities& entities) {
  for (const auto& entity : entities) entity->Set<DestroyComponent>();
}

AnimatorExitReactiveSystem::AnimatorExitReactiveSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.uI, OnAdded(AllOf<AnimatorStateExitComponent, AnimatorComponent>())) {}

void AnimatorExitReactiveSystem::React(const Entities& entities) {
  for (const auto& entity : entities) entity->Set<DestroyComponent>();
}

}  // namespace Tintwork
