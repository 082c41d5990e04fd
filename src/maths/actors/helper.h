// The helpers that bring one card to the left pan, and take the last level's card away.
#pragma once

#include <vector>

#include "maths/actors/helper_base.h"

namespace Vyx::Arithmetic {

class LeftScaleSlot;
class Magic;
class Number;

// Does both by magic.
class Helper : public HelperBase {
 public:
  static void Describe(Type<Helper>& type);

  virtual Task<> Take(Ref<LeftScaleSlot> leftScaleSlot);
  virtual Task<> Put(Ref<LeftScaleSlot> leftScaleSlot, Ref<Number> number);

  Ref<Arithmetic::Magic> Magic;

 private:
  void BackToPool() override;

  float _magicAppearDelay = 0.4f;
  float _magicDisappearDelay = 0.3f;
};

// Carries the cards on bones of its own animations.
class HelperAnimatedTakePut : public Helper {
 public:
  static void Describe(Type<HelperAnimatedTakePut>& type);

  Task<> Take(Ref<LeftScaleSlot> leftScaleSlot) override;
  Task<> Put(Ref<LeftScaleSlot> leftScaleSlot, Ref<Number> number) override;
  Node& PutBone(int number) const { return *_putBones.at(number - 1); }

 private:
  Ref<Node> _hideBone;
  std::vector<Ref<Node>> _putBones;
};

}  // namespace Vyx::Arithmetic
