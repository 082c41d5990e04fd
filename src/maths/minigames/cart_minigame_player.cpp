/*
 * Runs the steps that the cart minigames share. Introduce clears what lies on the left scale,
 * gives the subclass its turn in PrepareLeftPan, brings the animals, weighs, and opens the cart
 * last. LockCart and OnCheckedWeight are a pair around a check: the first stops dragging and
 * blocks the tutorial's helper, the second undoes both. OpenCart alone restores only the dragging.
 */
#include "maths/minigames/cart_minigame_player.h"

#include "engine/core/waits.h"
#include "maths/actors/helper_with_numbers.h"
#include "maths/game/helper_numbers_slot.h"
#include "maths/game/left_scale_slot.h"
#include "maths/input/movable_number.h"
#include "maths/tutorial/math_tutorial_controller.h"

namespace Vyx::Arithmetic {

Task<> CartMinigamePlayer::Introduce() {
  co_await _level.HelperWN->Show();
  co_await ThrowNumbers();
  co_await PrepareLeftPan();
  co_await ShowAnimals();
  co_await CheckWeight();
  OpenCart();
}

Task<> CartMinigamePlayer::ThrowNumbers() const {
  // A scale with no number on it ends the step here, so the animals on it are not hidden either.
  if (_level.LeftScaleSlot->Number() <= 0) co_return;
  co_await _level.HelperWN->Throw(_level.LeftScaleSlot->Numbers);
  _level.LeftScaleSlot->RemoveNumbers();
  co_await HideAnimalsOnScale();
}

void CartMinigamePlayer::LockCart() const {
  _level.TutorialController->SetHelperBlocked(true);
  _level.HelperWN->HelperSlot().SetDragable(false);
}

void CartMinigamePlayer::OpenCart() const { _level.HelperWN->HelperSlot().SetDragable(true); }

void CartMinigamePlayer::OnCheckedWeight() const {
  OpenCart();
  _level.TutorialController->SetHelperBlocked(false);
  _level.TutorialController->StartHelperIfPostponed();
}

// Needs at least one card on the left scale, since back() of an empty list is undefined. The
// tutorial stays paused until the card is back.
Task<> CartMinigamePlayer::TakeLastNumber() const {
  // Fetched first, because the slot gives up its last number before PutBackOnSlot is called on the
  // card.
  const Ref<MovableNumber> card = _level.LeftScaleSlot->Numbers.back()->Get<MovableNumber>();
  // Not awaited, so the sound plays while the helper reacts.
  Run(PlaySound(KEYLOSE));
  _level.TutorialController->PauseTutorial();
  co_await _level.HelperWN->Wrong();
  co_await _level.HelperWN->Take(card->GetNode(), _level.HelperWN->HelperSlot().GetSlotPos(card->HasTenSlot()));
  _level.LeftScaleSlot->TakeLastNumber(_level.Minigame != MinigameType::AnimalsNumbersSubtraction);
  card->PutBackOnSlot();
  _level.TutorialController->UnPauseTutorial();
  co_await CheckWeight();
}

Task<> CartMinigamePlayer::Celebrate() const {
  co_await All(_level.HelperWN->WelldoneAndHide(_level.HelperHappyDelay, _level.HelperHideDelay),
               FinishEffects(_level.FinishEffectDelay), MakeAnimalsHappy());
}

}  // namespace Vyx::Arithmetic
