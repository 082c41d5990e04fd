/*
 * Passes walking speed and looking direction to the animator as floats. SetMoveBlend also turns
 * the eyes, so a walking creature looks at its target.
 */
#include "words/word_animation/creature_animation_controller.h"

namespace Vyx::Puzzle {

void CreatureAnimationController::SetMoveBlend(float speed, Vec3 target) {
  GetAnimator()->SetFloat("Speed", speed);
  SetEyeBlend(target);
}

void CreatureAnimationController::SetEyeBlend(Vec3 position) {
  // The direction has unit length, so distance does not count: a creature at the origin with a
  // target at (3, 4, 0) gets -0.6 and -0.8.
  const Vec3 direction = GetDirection(position);
  GetAnimator()->SetFloat("DirectionX", direction.x);
  GetAnimator()->SetFloat("DirectionY", direction.y);
}

float CreatureAnimationController::GetCurrenAnimTime() { return GetAnimator()->CurrentState(0).length; }

}  // namespace Vyx::Puzzle
