// What the minigames with a cart of cards share. The cart is locked from a drop until its check is over.
#pragma once

#include "maths/minigames/abstract_minigame_player.h"

namespace Vyx::Arithmetic {

class CartMinigamePlayer : public AbstractMinigamePlayer {
 protected:
  Task<> Introduce() override;
  // Between clearing the scale and the animals' arrival.
  virtual Task<> PrepareLeftPan() { co_return; }

  void LockCart() const;
  void OpenCart() const;
  // Opens the cart, and lets a waiting auto-play begin.
  void OnCheckedWeight() const;
  // The helper shakes its head, and takes the pan's last card back to the cart.
  Task<> TakeLastNumber() const;
  Task<> Celebrate() const;

 private:
  Task<> ThrowNumbers() const;
};

}  // namespace Vyx::Arithmetic
