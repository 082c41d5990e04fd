/*
 * Raises OnAnimationEnded when the animator leaves the tagged state, not at the click itself.
 */
#include "maths/ui/animated_button.h"

#include "engine/animation/animator.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"

namespace Vyx::Arithmetic {

void AnimatedButton::Describe(Type<AnimatedButton>& type) {
  type.Field("_animationState", &AnimatedButton::_animationState).Method("OnClick", &AnimatedButton::OnClick);
}

void AnimatedButton::OnClick() {
  // Further clicks during the animation are dropped, so one press raises one event.
  if (!_animating.IsRunning()) _animating = Start(*this, AwaitAnimation());
}

Task<> AnimatedButton::AwaitAnimation() const {
  co_await TaggedState(Require<Animator>(), _animationState).exited;
  OnAnimationEnded.Raise();
}

}  // namespace Vyx::Arithmetic
