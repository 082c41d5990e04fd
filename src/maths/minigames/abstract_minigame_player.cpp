/*
 * Drives a level from its showing to its finish callback, leaving the introduction, the answer to
 * a drop and the celebration to derived classes. `_state` decides what a drop or a stop does at
 * each moment. Both pans call OnDrop, which keeps a single check running in `_check`. A win and a
 * stop take different ways out, but both lock the pieces and pass through EndAfter, which calls
 * the finish callback.
 */
#include "maths/minigames/abstract_minigame_player.h"

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "launcher/localization/localization.h"
#include "maths/actors/animal.h"
#include "maths/actors/helper.h"
#include "maths/actors/helper_with_numbers.h"
#include "maths/actors/number.h"
#include "maths/actors/particle_controller.h"
#include "maths/actors/random_delay_extension.h"
#include "maths/actors/scale.h"
#include "maths/audio/music_controller.h"
#include "maths/audio/sound.h"
#include "maths/game/land_slots.h"
#include "maths/game/left_scale_slot.h"
#include "maths/game/right_scale_slot.h"
#include "maths/input/movable_animal.h"
#include "maths/input/movable_number.h"
#include "maths/tutorial/math_tutorial_controller.h"

namespace Vyx::Arithmetic {

AbstractMinigamePlayer& AbstractMinigamePlayer::PlayGame(const GameData& data, std::function<void()> finishCallBack,
                                                         std::function<void()> wonCallBack) {
  _state = MinigameStates::Showing;
  _level = data;
  _finishCallBack = std::move(finishCallBack);
  _wonCallBack = std::move(wonCallBack);
  _level.LeftScaleSlot->CheckWeight = _level.RightScaleSlot->CheckWeight = [this] { OnDrop(); };
  Run(ShowLevel());
  return *this;
}

TaskHandle AbstractMinigamePlayer::Run(Task<> task) const { return Start(*_level.Scale, std::move(task)); }

Task<> AbstractMinigamePlayer::ShowLevel() {
  co_await Introduce();
  // Set after the introduction, so a drop during it tilts the scale but cannot win yet.
  _state = MinigameStates::Playing;
  OnMinigameInitiated();
}

void AbstractMinigamePlayer::OnMinigameInitiated() {
  // The request is cleared as it is read, so it cannot stop the next level too.
  if (std::exchange(_stopOnInitiated, false)) return HideEverythingAndEndLevel();
  // The first animals can be taken while the last are still on their way, so the level may be solved already.
  if (IsBalancedWeight()) return OnDrop();
  _level.TutorialController->Init(*this);
}

void AbstractMinigamePlayer::OnDrop() {
  // The older check goes first, or two could move the scale together. Outside Playing the new one
  // merely tilts, so a drop after the win cannot win again.
  _check.Cancel();
  _check = Run(_state == MinigameStates::Playing ? OnCheckWeight() : CheckWeight());
}

// Example: 3 on the left and 5 on the right tilt to the right. Equal pans that are not empty also
// lock the animals for the rest of the level, before the scale has moved.
Task<> AbstractMinigamePlayer::CheckWeight() const {
  const int left = _level.LeftScaleSlot->Number();
  const int right = _level.RightScaleSlot->Number();
  if (left != right) {
    Task<> tilt = right < left ? _level.Scale->ToLeft() : _level.Scale->ToRight();
    co_await std::move(tilt);
    co_return;
  }
  // Empty pans are equal too, but then the animals have yet to come.
  if (left > 0) {
    for (const auto& animal : _level.Animals) animal->MovableAnimal().Lock();
  }
  co_await _level.Scale->ToBalance();
}

// Two empty pans count as balanced here as well, and a balanced answer stops the tutorial, so this
// is more than a query.
bool AbstractMinigamePlayer::IsBalancedWeight() const {
  const bool balanced = _level.LeftScaleSlot->Number() == _level.RightScaleSlot->Number();
  if (balanced) _level.TutorialController->StopTutorial();
  return balanced;
}

void AbstractMinigamePlayer::Win() {
  _state = MinigameStates::Hiding;
  LockEverything();
  if (_wonCallBack) _wonCallBack();
  // Started apart from `_check`, because Win may itself be running inside that task: a later drop
  // cancels the check but not the ending.
  Run(EndAfter(FinishGame()));
}

void AbstractMinigamePlayer::StopGame() {
  switch (_state) {
    case MinigameStates::Showing:
      // The introduction is not interrupted; OnMinigameInitiated finds the flag when it is over.
      _stopOnInitiated = true;
      break;
    case MinigameStates::Playing:
      HideEverythingAndEndLevel();
      break;
    // The win's ending is already going to call the finish callback, and a second ending would
    // call it twice.
    case MinigameStates::Hiding:
      break;
    case MinigameStates::Stopped:
      LogInfo("Minigame was Stopped. Do nothing.");
      break;
  }
}

void AbstractMinigamePlayer::HideEverythingAndEndLevel() {
  _state = MinigameStates::Stopped;
  // A check still waiting for the tilt could otherwise go on to Win while the level is being
  // cleared.
  _check.Cancel();
  _level.TutorialController->StopTutorial();
  LockEverything();
  Run(EndAfter(HideEverything()));
}

Task<> AbstractMinigamePlayer::HideEverything() const {
  Task<> helper = _level.HelperWN ? _level.HelperWN->Hide(0) : _level.Helper->Hide(0);
  co_await All(std::move(helper), HideUnwantedAnimals(), _level.RightScaleSlot->RemoveAnimals(),
               _level.LeftScaleSlot->RemoveEverythingWithMagic());
  // Weighed again once both pans have been cleared, so the scale follows what is left on them.
  co_await CheckWeight();
}

Task<> AbstractMinigamePlayer::EndAfter(Task<> ending) const {
  co_await std::move(ending);
  _finishCallBack();
}

// Pieces still in hand are put back too, as both calls undo a drag under way.
void AbstractMinigamePlayer::LockEverything() const {
  for (const auto& animal : _level.Animals) animal->MovableAnimal().Lock();
  for (const auto& number : _level.Numbers) {
    if (number) number->Require<MovableNumber>().SetDragable(false);
  }
}

// Runners go to spots on the ground and the others to points on the pan, each group with its own
// index. Runner, jumper, runner thus get spot 0, point 0 and spot 1. The level needs at least one
// animal, and the kind of the first one picks the points for all.
Task<> AbstractMinigamePlayer::ShowAnimals() const {
  const auto& animals = _level.Animals;
  const auto points = _level.RightScaleSlot->GetSlotsForAnimal(animals.at(0)->MovableAnimal().AnimalType());
  const auto runners = std::ranges::count_if(animals, [](const auto& animal) { return animal->Run; });
  const auto spots = _level.RightLandSlot->GetSlotToRunPositions(runners);
  // Room is made for the jumpers alone: 5 animals with 2 runners ask for 3 points.
  _level.RightScaleSlot->MakeRoom(animals.at(0)->MovableAnimal().AnimalType(),
                                  static_cast<int>(std::ssize(animals) - runners));
  std::vector<Task<>> arrivals;
  int running = 0;
  int jumping = 0;
  for (const auto& animal : animals) {
    int& index = animal->Run ? running : jumping;
    arrivals.push_back(animal->Run ? animal->ShowRun(spots.at(index), index)
                                   : animal->ShowJump(_level.RightScaleSlot, points.at(index), index));
    ++index;
  }
  co_await All(std::move(arrivals));
}

Task<> AbstractMinigamePlayer::HideAnimalsOnScale() const {
  // The scale first settles on the present load, then is weighed again after the animals have
  // gone.
  co_await CheckWeight();
  co_await _level.RightScaleSlot->RemoveAnimals();
  co_await CheckWeight();
}

Task<> AbstractMinigamePlayer::HideUnwantedAnimals() const {
  std::vector<Task<>> departures;
  for (const auto& animal : _level.Animals) {
    // The size before the push numbers those that leave without gaps: if the second of three stays
    // on the pan, the others get 0 and 1.
    if (!animal->OnSlot()) departures.push_back(animal->Hide(static_cast<int>(departures.size())));
  }
  co_await All(std::move(departures));
}

Task<> AbstractMinigamePlayer::MakeAnimalsHappy() const {
  std::vector<Task<>> dances;
  dances.reserve(_level.Animals.size());
  for (const auto& animal : _level.Animals) dances.push_back(animal->Happy());
  co_await All(RandomDelayExtension::RandomizeDelaySubscription(std::move(dances), 0, _level.AnimalHappyDelay));
}

Task<> AbstractMinigamePlayer::FinishEffects(float delay) const {
  co_await Seconds(delay);
  // The callback keeps its own reference to the particles, since PlayGame may have replaced
  // `_level` by the time it is called.
  _level.MusicController->PlayLevelCompleted([particles = _level.ParticleController] {
    if (particles) particles->Play();
  });
}

// The key is taken by value because the task goes on after a delay, when a caller's temporary
// string would be gone.
Task<> AbstractMinigamePlayer::PlaySound(std::string key, float delay) {
  if (delay > 0) co_await Seconds(delay);
  co_await SoundExtensions::PlaySoundResult(Tovalinka::Localization::Get(key));
}

}  // namespace Vyx::Arithmetic
