// Shows the right move, again and again, for as long as the child does not touch the screen.
#pragma once

#include <memory>

#include "maths/tutorial/player_helper.h"

namespace Vyx::Arithmetic {

class AbstractMinigamePlayer;
class UiController;

struct TutorialSettings {
  static void Describe(Type<TutorialSettings>& type);

  Ref<Node> Hand;
  float StartTime = 0;    // seconds before the first hint of a tutorial level
  float TimeBetween = 0;  // and before any other hint
  float Speed = 1;        // world units a second
};

class MathTutorialController : public SceneObject {
 public:
  static void Describe(Type<MathTutorialController>& type);

  // The player's level is ready.
  void Init(AbstractMinigamePlayer& player);

  // With `startTutorial` the first hint comes soon, and the auto-play is never offered.
  void NumberAnimalTutorial(std::vector<Ref<Animal>> animals, Ref<RightScaleSlot> rightSlot, bool startTutorial);
  void AnimalNumberTutorial(Ref<HelperWithNumbers> helper, Ref<RightScaleSlot> rightSlot, Ref<LeftScaleSlot> leftSlot,
                            bool startTutorial);
  void AnimalNumberSumSubTutrorial(Ref<HelperWithNumbers> helper, Ref<RightScaleSlot> rightSlot,
                                   Ref<LeftScaleSlot> leftSlot, bool startTutorial, bool sum);

  void StopTutorial();
  void PauseTutorial();
  void UnPauseTutorial();
  void RepeatTutorial() { Demonstrate(_tutorialSettings.TimeBetween); }
  void DisposeTutor();

  void SetHelperBlocked(bool blocked) { _playerHelper->Blocked = blocked; }
  void StartHelperIfPostponed() { _playerHelper->StartHelperIfPostponed(); }

  Ref<Arithmetic::UiController> UiController;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Begin(MoveFinder moves, bool startTutorial, float pauseBetweenMoves);
  void Demonstrate(float firstDelay);
  Task<> Demonstrations(float firstDelay);

  bool _enableTutorials = true;
  TutorialSettings _tutorialSettings;
  PlayerHelperSetings _playerHelperSetings;

  std::unique_ptr<TutorialHand> _hand;
  std::unique_ptr<PlayerHelper> _playerHelper;
  MoveFinder _tutorial;  // empty between levels
  bool _pause = false;
  ScopedTask _demonstrations;
};

}  // namespace Vyx::Arithmetic
