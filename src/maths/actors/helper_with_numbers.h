// A helper with a cart of cards. It takes wrong cards back, and throws the last level's away.
#pragma once

#include <vector>

#include "maths/actors/helper_base.h"
#include "maths/game/helper_numbers_slot.h"

namespace Vyx::Arithmetic {

class HelperWithNumbers : public HelperBase {
 public:
  static void Describe(Type<HelperWithNumbers>& type);

  HelperWNAnimationController& Controller() const { return Require<HelperWNAnimationController>(); }
  HelperNumbersSlot& HelperSlot() const { return Require<HelperNumbersSlot>(); }

  // The card jumps to the target.
  Task<> Take(Ref<Node> number, Vec3 target);
  Task<> Throw(std::vector<Ref<Node>> numbers);
  Task<> Put();
  Task<> Wrong();

 private:
  void BackToPool() override;

  Ref<Node> _hideBone;
  float _takeHeight = 7;
};

}  // namespace Vyx::Arithmetic
