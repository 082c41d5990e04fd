/*
 * Plays the levels where two cards form a sum or a difference. A first card that another card can
 * complete stays on the pan; any other drop that does not balance has its last card taken.
 * IsSummation, read from the level's type, chooses the sign, the operand sought and the words
 * spoken.
 */
#include "maths/minigames/animals_numbers_summation_subtraction_player.h"

#include "engine/core/waits.h"
#include "maths/actors/magic.h"
#include "maths/actors/number.h"
#include "maths/audio/sound.h"
#include "maths/game/equation.h"
#include "maths/game/left_scale_slot.h"
#include "maths/game/right_scale_slot.h"
#include "maths/tutorial/math_tutorial_controller.h"

namespace Vyx::Arithmetic {
namespace {

using Player = AnimalsNumbersSummationSubtractionPlayer;

constexpr float kPauseOnResult = 1;

}  // namespace

void Player::PlayTutorial(MathTutorialController& tutorialController) {
  tutorialController.AnimalNumberSumSubTutrorial(_level.HelperWN, _level.RightScaleSlot, _level.LeftScaleSlot,
                                                 _level.Tutorial, IsSummation());
}

Task<> Player::PrepareLeftPan() { co_await _level.LeftScaleSlot->Magic->AppearSign(IsSummation()); }

Task<> Player::OnCheckWeight() {
  LockCart();
  // The size is tested first, as IsFirstNumberWrong needs a card on the pan. The verdict is
  // reached before the tilt and used again after it.
  const bool goodStart = _level.LeftScaleSlot->Numbers.size() == 1 && !IsFirstNumberWrong();
  if (goodStart && !IsSummation()) OpenCart();
  co_await CheckWeight();
  if (IsBalancedWeight()) co_return Win();
  if (!goodStart) co_await TakeLastNumber();
  OnCheckedWeight();
}

bool Player::IsFirstNumberWrong() const {
  const Ref<Node> first = _level.LeftScaleSlot->Numbers.front();
  const int needed = SecondOperand(_level.LeftScaleSlot->Number(), _level.RightScaleSlot->Number(), IsSummation());
  // The first card is left out by its node, not by its value: if 2 is needed and the first card is
  // itself a 2, another 2 still completes the equation.
  return std::ranges::none_of(
      _level.Numbers, [&](const auto& card) { return &card->GetNode() != first.Get() && card->NumberVal() == needed; });
}

Task<> Player::FinishGame() {
  // One card that balances the pans by itself leaves no equation to read.
  if (_level.LeftScaleSlot->Numbers.size() == 2) co_await ReadEquation();
  co_await Seconds(_level.ResultNumberDelay);
  co_await _level.LeftScaleSlot->TransformNumbersIntoOne(IsSummation());
  co_await Seconds(kPauseOnResult);
  co_await PlaySound(KEYWIN);
  co_await Celebrate();
}

// Expects two cards on the pan, the first dropped being read first. In a sum, 3 and 2 are spoken
// as 3, plus, 2, equals, each after its own delay; the result is not spoken here.
Task<> Player::ReadEquation() const {
  co_await ReadNumber(0, _level.FirstNumberDelay);
  co_await PlaySound(IsSummation() ? KEYPLUS : KEYMINUS, _level.PlusDelay);
  co_await ReadNumber(1, _level.SecondNumberDelay);
  co_await PlaySound(KEYEQUALS, _level.EqualsDelay);
}

Task<> Player::ReadNumber(int index, float delay) const {
  co_await Seconds(delay);
  co_await SoundExtensions::PlayNumberSoundResult(
      _level.LeftScaleSlot->Numbers.at(index)->Require<Number>().NumberVal());
}

}  // namespace Vyx::Arithmetic
