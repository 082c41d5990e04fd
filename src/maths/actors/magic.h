// The puff of magic over the left pan. Whatever changes there does so at its climax.
#pragma once

#include "maths/actors/animation_controllers.h"
#include "maths/actors/character.h"

namespace Vyx::Arithmetic {

class LeftScaleSlot;
class Number;

class Magic : public Character<MagicAnimationController> {
 public:
  static void Describe(Type<Magic>& type);
  static void PlayMagicSound();

  Task<> Appear(Ref<Number> number, float delay);
  Task<> Disappear(float delay);
  Task<> AppearSign(bool plus);
  Task<> MakeSum(std::function<void()> onMagic);

  Ref<Arithmetic::LeftScaleSlot> LeftScaleSlot;

 private:
  Task<> Conjure(StateType climax, std::function<void()> change) const;
};

}  // namespace Vyx::Arithmetic
