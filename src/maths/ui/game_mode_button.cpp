/*
 * Unlocks a star when its difficulty is reached and turns a tap on it into a change of difficulty.
 * GameModesPopup calls CheckActive as the difficulty changes, and for a celebration shrinks the
 * star before expanding it again.
 */
#include "maths/ui/game_mode_button.h"

#include "engine/core/type.h"
#include "engine/ui/button.h"
#include "maths/game/game.h"
#include "maths/game/levels_pool.h"

namespace Vyx::Arithmetic {

void GameModeButton::Describe(Type<GameModeButton>& type) {
  type.Field("_difficulty", &GameModeButton::_difficulty)
      .Field("_onImage", &GameModeButton::_onImage)
      .Field("_offImage", &GameModeButton::_offImage)
      .Field("_shine", &GameModeButton::_shine)
      .Inject("LevelsPool", &GameModeButton::LevelsPool)
      .Inject("UiController", &GameModeButton::UiController)
      .Inject("Game", &GameModeButton::Game);
}

void GameModeButton::CheckActive() {
  // Difficulty 0 needs no unlocking, so its star activates at the first check.
  if (!_active && (_difficulty == 0 || DifficultyExtension::IsDifficultyActive(_difficulty))) ActivateButton();
}

void GameModeButton::ActivateButton() {
  // MakeStarSmall may call this on a star that is already active. The exchange keeps a second
  // click handler from being connected, which would run OnClick twice for one tap.
  if (!std::exchange(_active, true)) {
    Button& button = Require<Button>();
    button.SetEnabled(true);
    button.clicked.Connect(*this, [this] { OnClick(); });
  }
  _offImage->SetActive(false);
  _onImage->SetActive(true);
}

void GameModeButton::MakeStarSmall() {
  ActivateButton();
  _onImage->SetLocalScale({0.25f, 0.25f, 1});
  SetShine(false);
}

void GameModeButton::OnClick() const {
  // The difficulty is selected before the level ends, so whatever the ending sets off finds the
  // new choice.
  LevelsPool->SelectDifficulty(_difficulty);
  UiController->HideGameModesPopup();
  Game->EndCurrentLevel();
}

}  // namespace Vyx::Arithmetic
