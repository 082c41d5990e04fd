// A button that acts once the animation of its press is over. The scene starts that animation.
#pragma once

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/actors/state_triggers.h"

namespace Vyx::Arithmetic {

class AnimatedButton : public SceneObject {
 public:
  static void Describe(Type<AnimatedButton>& type);

  void OnClick();

  Signal<> OnAnimationEnded;

 protected:
  // A button that is put away in mid-press must not stay deaf.
  void OnDisable() override { _animating.Cancel(); }

 private:
  Task<> AwaitAnimation() const;

  StateType _animationState = StateType::Pressed;
  ScopedTask _animating;
};

}  // namespace Vyx::Arithmetic
