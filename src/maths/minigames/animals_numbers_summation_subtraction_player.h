// The child makes the number of animals from two cards, as their sum or their difference, and hears it read out.
#pragma once

#include "maths/minigames/cart_minigame_player.h"

namespace Vyx::Arithmetic {

class AnimalsNumbersSummationSubtractionPlayer : public CartMinigamePlayer {
 public:
  static bool IsSummationGame(MinigameType type) { return type == MinigameType::AnimalsNumbersSummation; }

  void PlayTutorial(MathTutorialController& tutorialController) override;

 private:
  Task<> PrepareLeftPan() override;
  Task<> OnCheckWeight() override;
  Task<> FinishGame() override;

  bool IsSummation() const { return IsSummationGame(_level.Minigame); }
  // Whether no other card would complete the equation.
  bool IsFirstNumberWrong() const;
  Task<> ReadEquation() const;
  Task<> ReadNumber(int index, float delay) const;
};

}  // namespace Vyx::Arithmetic
