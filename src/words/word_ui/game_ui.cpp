/*
 * Shows and hides the buttons of the play scene through triggers of their animators. Hide switches
 * the button off before its fade begins, and ShowAlbomButton takes that state as final: once
 * hidden this way, the button is not brought back.
 */
#include "words/word_ui/game_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/type.h"
#include "engine/ui/button.h"

namespace Vyx::Puzzle {
namespace {

void Hide(const Node& button) {
  button.Require<Button>().SetEnabled(false);
  button.Require<Animator>().SetTrigger("FadeOut");
}

}  // namespace

void GameUi::Describe(Type<GameUi>& type) {
  type.Field("_albomButton", &GameUi::_albomButton).Field("_backButton", &GameUi::_backButton);
}

void GameUi::ShowAlbomButton() const {
  if (!_albomButton->Require<Button>().IsEnabled()) return;  // it would look alive, and not answer
  _albomButton->SetActive(true);
  _albomButton->Require<Animator>().SetTrigger("FadeIn");
}

void GameUi::HideAlbomButton() const { Hide(*_albomButton); }

void GameUi::HideBackButton() const { Hide(*_backButton); }

}  // namespace Vyx::Puzzle
