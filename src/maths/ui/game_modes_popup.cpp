/*
 * Slides the difficulty panel in and out and plays the celebration of a new star. Show and Hide
 * report their end through SetShown, which also frees the tab for the next tap. A celebration runs
 * at once or waits for the level state signal, and it drives the slides itself, without the stack.
 * When it finishes it calls MoveNext, so the level cycle waits for it.
 */
#include "maths/ui/game_modes_popup.h"

#include <algorithm>

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/fsm/state_machine.h"
#include "engine/ui/ui_rect.h"
#include "maths/game/game.h"
#include "maths/game/levels_pool.h"

namespace Vyx::Arithmetic {

namespace {

constexpr float kPauseBeforeStar = 0.3f;
constexpr float kPauseAfterStar = 0.5f;

Task<> Expand(Ref<GameModeButton> star) {
  co_await star->ExpandStar();
  star->SetShine(true);
}

}  // namespace

void GameModesPopup::Describe(Type<GameModesPopup>& type) {
  type.Inject("UiController", &GameModesPopup::UiController)
      .Field("_playModesButton", &GameModesPopup::_playModesButton)
      .Field("_buttons", &GameModesPopup::_buttons)
      .Field("_fader", &GameModesPopup::_fader)
      .Field("_disablingFader", &GameModesPopup::_disablingFader)
      .Field("_hiddenY", &GameModesPopup::_hiddenY)
      .Field("_shownY", &GameModesPopup::_shownY)
      .Field("_showDuration", &GameModesPopup::_showDuration)
      .Field("_hideDuration", &GameModesPopup::_hideDuration);
}

void GameModesPopup::OnStart() {
  if (DifficultyExtension::IsDifficultyActive(1)) ShowBaloon();
}

void GameModesPopup::Show() {
  _fader->SetActive(true);
  TweenerShow().OnComplete([this] { SetShown(true); });
}

void GameModesPopup::Hide() {
  LeaveStack();
  TweenerHide().OnComplete([this] { ReportClosed(); });
}

void GameModesPopup::SetShown(bool shown) {
  Popup::SetShown(shown);
  _playModesButton->SetShown(shown);
}

bool GameModesPopup::IsAtShownPos() const { return UiRect::Of(GetNode()).AnchoredPosition().y == _shownY; }

void GameModesPopup::SetDifficulty(int difficulty) {
  // The field starts at -1, so a first call with 0 still sets up the stars; repeating the same
  // value does nothing.
  if (std::exchange(_difficulty, difficulty) == difficulty) return;
  for (const auto& star : _buttons) {
    star->GetNode().SetActive(true);
    star->CheckActive();
    star->SetShine(star->Difficulty() == difficulty);
  }
}

void GameModesPopup::ActivateNewStarOrPostpone() {
  // An empty stack passes as well, since all_of holds for no elements. A stack of [panel] passes,
  // while [panel, gate] postpones the celebration.
  if (std::ranges::all_of(UiController->PopupStack(),
                          [this](const Ref<Popup>& popup) { return popup.Get() == this; })) {
    Start(*this, Celebrate());
  } else {
    UiController->OnLevelStateEntered.Connect(*this, [this] { OnLevelStateEntered(); });
  }
}

void GameModesPopup::OnLevelStateEntered() {
  // Cleared before the start, so the next raise does not celebrate again. This drops every handler
  // on the signal, not just the panel's.
  UiController->OnLevelStateEntered.Clear();
  Start(*this, Celebrate());
}

Tween GameModesPopup::Slide(float y, float seconds) {
  KillTweens(*this);
  UiRect& rect = UiRect::Of(GetNode());
  return TweenValue(
      *this, [&rect] { return rect.AnchoredPosition().y; },
      [&rect](float to) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, to}); }, y, seconds);
}

void GameModesPopup::LeaveStack() const {
  _fader->SetActive(false);
  auto& stack = UiController->PopupStack();
  // Pops just its own entry: with another popup on top, the stack stays as it is.
  if (!stack.empty() && stack.back().Get() == this) stack.pop_back();
}

// Runs after the slide out has finished, so the tab ignores taps for the whole way.
void GameModesPopup::ReportClosed() {
  SetShown(false);
  BroadcastEvent("CloseGameModesPopup");
}

Task<> GameModesPopup::Celebrate() {
  // The buttons must be ordered by difficulty, as it is their index here. SetDifficulty has to
  // come first: at() throws for the initial -1.
  const Ref<GameModeButton> star = _buttons.at(_difficulty);
  _disablingFader->SetActive(true);
  star->MakeStarSmall();
  // An open panel stays open after the celebration; one that was elsewhere is brought in and sent
  // away again.
  if (IsAtShownPos()) {
    co_await Expand(star);
  } else {
    LeaveStack();  // the tab may just have begun to open it
    co_await TweenerShow();
    SetShown(true);
    co_await Seconds(kPauseBeforeStar);
    co_await Expand(star);
    co_await Seconds(kPauseAfterStar);
    co_await TweenerHide();
    ReportClosed();
  }
  _disablingFader->SetActive(false);
  star->Game->MoveNext();
}

}  // namespace Vyx::Arithmetic
