// The animals stand on the scale, and the child picks the card that says how many they are.
#pragma once

#include "maths/minigames/cart_minigame_player.h"

namespace Vyx::Arithmetic {

class AnimalsNumbersPlayer : public CartMinigamePlayer {
 public:
  void PlayTutorial(MathTutorialController& tutorialController) override;

 private:
  Task<> OnCheckWeight() override;
  Task<> FinishGame() override;
};

}  // namespace Vyx::Arithmetic
