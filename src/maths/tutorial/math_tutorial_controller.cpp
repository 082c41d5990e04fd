/*
 * Repeats a hint until the child touches the screen. Init lets the player choose one of the three
 * tutorials, which hands a move finder to Begin; Demonstrations then asks that finder for a move
 * before every hint. A press cancels the loop and a release starts its wait anew. The auto-play
 * shares the same hand, so it pauses the hints while it runs.
 */
#include "maths/tutorial/math_tutorial_controller.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/input/input.h"
#include "maths/minigames/abstract_minigame_player.h"
#include "maths/ui/ui_controller.h"

namespace Vyx::Arithmetic {
namespace {
// In seconds, for sums and differences; the other minigames pass 0.
constexpr float kPauseBetweenCards = 1;
}  // namespace

void TutorialSettings::Describe(Type<TutorialSettings>& type) {
  type.Field("_hand", &TutorialSettings::Hand)
      .Field("_startTime", &TutorialSettings::StartTime)
      .Field("_timeBetween", &TutorialSettings::TimeBetween)
      .Field("_speed", &TutorialSettings::Speed);
}

void MathTutorialController::Describe(Type<MathTutorialController>& type) {
  type.Inject("UiController", &MathTutorialController::UiController)
      .Field("_enableTutorials", &MathTutorialController::_enableTutorials)
      .Field("_tutorialSettings", &MathTutorialController::_tutorialSettings)
      .Field("_playerHelperSetings", &MathTutorialController::_playerHelperSetings);
}

void MathTutorialController::OnStart() {
  // The hand comes first because the helper keeps a reference to it.
  _hand = std::make_unique<TutorialHand>(*_tutorialSettings.Hand);
  _playerHelper = std::make_unique<PlayerHelper>(
      *_hand, [this] { PauseTutorial(); }, *UiController->NexnButton(), _playerHelperSetings);
}

void MathTutorialController::OnUpdate() {
  // During the auto-play touches are ignored, as DisposeTutor would make the shared hand drop what
  // it is carrying.
  if (!_tutorial || UiController::BlockCastFromUi) return;
  if (Use<Input>().PointerWentDown()) DisposeTutor();
  if (Use<Input>().PointerWentUp()) RepeatTutorial();
}

// The game may be left in the middle of an auto-play.
void MathTutorialController::OnDestroy() { UiController::BlockCastFromUi = false; }

void MathTutorialController::Init(AbstractMinigamePlayer& player) {
  // An auto-play in the previous level leaves both flags set, and StopTutorial doesn't clear them.
  UiController::BlockCastFromUi = _pause = false;
  if (_enableTutorials) player.PlayTutorial(*this);
}

void MathTutorialController::NumberAnimalTutorial(std::vector<Ref<Animal>> animals, Ref<RightScaleSlot> rightSlot,
                                                  bool startTutorial) {
  Begin(AnimalMoves(std::move(animals), rightSlot), startTutorial, 0);
}

void MathTutorialController::AnimalNumberTutorial(Ref<HelperWithNumbers> helper, Ref<RightScaleSlot> rightSlot,
                                                  Ref<LeftScaleSlot> leftSlot, bool startTutorial) {
  Begin(CardMoves(helper, rightSlot, leftSlot), startTutorial, 0);
}

void MathTutorialController::AnimalNumberSumSubTutrorial(Ref<HelperWithNumbers> helper, Ref<RightScaleSlot> rightSlot,
                                                         Ref<LeftScaleSlot> leftSlot, bool startTutorial, bool sum) {
  Begin(EquationMoves(helper, rightSlot, leftSlot, sum), startTutorial, kPauseBetweenCards);
}

void MathTutorialController::Begin(MoveFinder moves, bool startTutorial, float pauseBetweenMoves) {
  // The helper gets a copy, so this must come before the finder is moved away.
  if (!startTutorial) _playerHelper->Prepare(moves, pauseBetweenMoves);
  _tutorial = std::move(moves);
  Demonstrate(startTutorial ? _tutorialSettings.StartTime : _tutorialSettings.TimeBetween);
}

void MathTutorialController::Demonstrate(float firstDelay) {
  // Between levels and during a pause this does nothing, so RepeatTutorial may be called at any
  // time. The old loop is disposed of first to keep two from sharing the hand.
  if (!_tutorial || _pause) return;
  DisposeTutor();
  _demonstrations = Start(*this, Demonstrations(firstDelay));
}

Task<> MathTutorialController::Demonstrations(float firstDelay) {
  // With a StartTime of 2 and a TimeBetween of 5, the hand waits 2 s, carries, waits 5 s and
  // carries again. A round without a move only waits.
  for (float delay = firstDelay;; delay = _tutorialSettings.TimeBetween) {
    co_await Seconds(delay);
    if (const auto move = _tutorial()) co_await _hand->Carry(*move, _tutorialSettings.Speed, true);
  }
}

void MathTutorialController::DisposeTutor() {
  // Cancelling Carry skips its own release, so the hand must let go afterwards.
  _demonstrations.Cancel();
  _hand->LetGo();
}

void MathTutorialController::StopTutorial() {
  _playerHelper->StopPlayerHelper();
  DisposeTutor();
  // Cleared last, since a running loop would still call it.
  _tutorial = nullptr;
}

void MathTutorialController::PauseTutorial() {
  _pause = true;
  DisposeTutor();
}

void MathTutorialController::UnPauseTutorial() {
  _pause = false;
  RepeatTutorial();
}

}  // namespace Vyx::Arithmetic
