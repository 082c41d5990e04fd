// The launch pad: its button, the hand that brings the rocket's parts, and the brackets that hold them.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/task.h"
#include "engine/input/pointer_trigger.h"
#include "engine/render/sprite_renderer.h"
#include "painting/model/constants.h"
#include "painting/names.h"

namespace Tintwork {

class StartingGround : public Component {
 public:
  static void Describe(Type<StartingGround>& type);

  void ButtonClick() const { Button->SetTrigger(AnimatorConstants::NextKey); }
  void HandDown() const { Hand->SetTrigger(AnimatorConstants::NextKey); }
  void BracketsOpen() const { Brackets->SetTrigger(AnimatorConstants::NextKey); }
  // The hand lets go and leaves.
  Task<> HandAnimation() const;
  Task<> OpenBrackets() const;
  // So that they do not hide what the child is painting.
  void MakeBracketsTransparent(bool state) const;

  Ref<Animator> Brackets, Hand, Button;
  std::vector<Ref<SpriteRenderer>> BracketsRenderer;
  Color TransparentColor{1, 1, 1, 0.1f};
  float TransparentTime = 1;
  Ref<PointerTrigger> ButtonClickObservable;
};

}  // namespace Tintwork
