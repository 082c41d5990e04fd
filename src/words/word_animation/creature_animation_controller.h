// Tells a creature's animator how fast it walks and where it looks.
#pragma once

#include "maths/toolkit/base_animation_controller.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class CreatureAnimationController : public BaseAnimationController {
 public:
  void SetMoveBlend(float speed, Vec3 target);
  void SetEyeBlend(Vec3 position);
  // From the target towards the creature: a target on its right gives (-1, 0, 0).
  Vec3 GetDirection(Vec3 target) const { return Normalized(GetNode().Position() - target); }
  float GetCurrenAnimTime();
};

}  // namespace Vyx::Puzzle
