/*
 * Plays the minigame in which the card is given and the animals are the answer. Introduce clears
 * the scale, puts down the level's first number and weighs it before the animals come. Each later
 * check weighs again, and wins once the pans balance.
 */
#include "maths/minigames/numbers_animal_player.h"

#include "engine/core/waits.h"
#include "maths/actors/helper.h"
#include "maths/actors/number.h"
#include "maths/game/left_scale_slot.h"
#include "maths/tutorial/math_tutorial_controller.h"

namespace Vyx::Arithmetic {

void NumbersAnimalPlayer::PlayTutorial(MathTutorialController& tutorialController) {
  tutorialController.NumberAnimalTutorial(_level.Animals, _level.RightScaleSlot, _level.Tutorial);
}

Task<> NumbersAnimalPlayer::Introduce() {
  co_await _level.Helper->Show();
  co_await TakeNumber();
  co_await _level.Helper->Put(_level.LeftScaleSlot, _level.Numbers.at(0));
  co_await CheckWeight();
  co_await ShowAnimals();
}

Task<> NumbersAnimalPlayer::TakeNumber() const {
  // Without a number on the scale, both the taking and the hiding of animals are skipped.
  if (_level.LeftScaleSlot->Number() <= 0) co_return;
  co_await _level.Helper->Take(_level.LeftScaleSlot);
  co_await HideAnimalsOnScale();
}

Task<> NumbersAnimalPlayer::OnCheckWeight() {
  co_await CheckWeight();
  if (IsBalancedWeight()) Win();
}

Task<> NumbersAnimalPlayer::FinishGame() {
  co_await All(_level.Helper->WelldoneAndHide(_level.HelperHappyDelay, _level.HelperHideDelay), CheerAndSendOff(),
               FinishEffects(_level.FinishEffectDelay), PlaySound(KEYWIN));
}

// One task of its own, so that inside All the unwanted animals still wait for the cheering to end.
Task<> NumbersAnimalPlayer::CheerAndSendOff() const {
  co_await MakeAnimalsHappy();
  co_await HideUnwantedAnimals();
}

}  // namespace Vyx::Arithmetic
