/*
 * Answers a dropped card: the cart is locked before the scale moves, equal pans win, and otherwise
 * the last card is taken back before OnCheckedWeight.
 */
#include "maths/minigames/animals_numbers_player.h"

#include "engine/core/waits.h"
#include "maths/tutorial/math_tutorial_controller.h"

namespace Vyx::Arithmetic {

void AnimalsNumbersPlayer::PlayTutorial(MathTutorialController& tutorialController) {
  tutorialController.AnimalNumberTutorial(_level.HelperWN, _level.RightScaleSlot, _level.LeftScaleSlot,
                                          _level.Tutorial);
}

Task<> AnimalsNumbersPlayer::OnCheckWeight() {
  LockCart();
  co_await CheckWeight();
  if (IsBalancedWeight()) co_return Win();
  co_await TakeLastNumber();
  OnCheckedWeight();
}

// Sound and celebration run together, and the finish waits for both.
Task<> AnimalsNumbersPlayer::FinishGame() { co_await All(Celebrate(), PlaySound(KEYWIN)); }

}  // namespace Vyx::Arithmetic
