// The helper puts a card on the scale, and the child brings animals until the pans balance.
#pragma once

#include "maths/minigames/abstract_minigame_player.h"

namespace Vyx::Arithmetic {

class NumbersAnimalPlayer : public AbstractMinigamePlayer {
 public:
  void PlayTutorial(MathTutorialController& tutorialController) override;

 private:
  Task<> Introduce() override;
  Task<> OnCheckWeight() override;
  Task<> FinishGame() override;
  Task<> TakeNumber() const;
  Task<> CheerAndSendOff() const;
};

}  // namespace Vyx::Arithmetic
