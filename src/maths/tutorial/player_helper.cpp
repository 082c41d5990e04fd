/*
 * Offers a button after a delay and, once it is pressed, plays the level with the tutorial's hand.
 * A press passes through OnNextButton, which either starts at once or leaves the start to
 * StartHelperIfPostponed while Blocked is set.
 */
#include "maths/tutorial/player_helper.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/scene/scenes.h"
#include "maths/ui/ui_controller.h"

namespace Vyx::Arithmetic {

void PlayerHelperSetings::Describe(Type<PlayerHelperSetings>& type) {
  type.Field("Speed", &PlayerHelperSetings::Speed).Field("StartTime", &PlayerHelperSetings::StartTime);
}

PlayerHelper::PlayerHelper(TutorialHand& hand, std::function<void()> pauseTutor, AnimatedButton& nextButton,
                           PlayerHelperSetings setings)
    : _hand(hand), _pauseTutor(std::move(pauseTutor)), _buttonObject(nextButton.GetNode()), _setings(setings) {
  nextButton.OnAnimationEnded.Connect(*this, [this] { OnNextButton(); });
}

void PlayerHelper::Prepare(MoveFinder moves, float pauseBetweenMoves) {
  _moves = std::move(moves);
  _pauseBetweenMoves = pauseBetweenMoves;
  _offering = Start(*_buttonObject, After(_setings.StartTime, [this] { _buttonObject->SetActive(true); }));
}

void PlayerHelper::OnNextButton() {
  // Without a prepared level the press has nothing to play.
  if (!_moves) return;
  _postponed = true;
  if (!Blocked) StartHelperIfPostponed();
}

void PlayerHelper::StartHelperIfPostponed() {
  // The exchange uses up the press, so repeated calls start the auto-play once.
  if (std::exchange(_postponed, false)) StartHelper();
}

void PlayerHelper::StartHelper() {
  // This must come first: it makes the shared hand drop its hint before the auto-play needs it.
  _pauseTutor();
  _buttonObject->SetActive(false);
  UiController::BlockCastFromUi = true;
  // Whatever another finger is holding goes back.
  for (const auto& held : FindAll<MovableObject>()) {
    if (held->InDrag()) LetGoOf(*held, true);
  }
  _playing = Start(*_buttonObject, PlayLevel());
}

// Balanced pans lock every object, so the winning move is the last.
Task<> PlayerHelper::PlayLevel() {
  for (;;) {
    co_await Until([this] { return !Blocked && _moves(); });
    // Until only tests for a move, so the finder is asked again to get it.
    if (auto move = _moves()) {
      if (move->object.As<MovableNumber>()) move->grip = move->object->GetNode();  // the hand holds the card itself
      // Not a fake drop, so unlike a hint the move counts.
      co_await _hand.Carry(*move, _setings.Speed, false);
    }
    co_await Seconds(_pauseBetweenMoves);
  }
}

void PlayerHelper::StopPlayerHelper() {
  // Both tasks end before the finder is cleared, because PlayLevel calls it.
  _offering.Cancel();
  _playing.Cancel();
  _hand.LetGo();
  _buttonObject->SetActive(false);
  _moves = nullptr;
  Blocked = _postponed = false;
}

}  // namespace Vyx::Arithmetic
