/*
 * Runs the story as one coroutine, in which each stage waits for an animator state, a tween, the
 * child or an animation before the next begins. The characters change hands on the way: some
 * stages let the animator pose them, others play animations on their own tracks. The colours found
 * on the egg are kept in _colors, which first tints the dragon and is later written to the file
 * for the menu.
 */
#include "painting/stories/chicken_and_dragon/chicken_and_dragon_story.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/tween/tween.h"
#include "painting/screens/sound_manager.h"
#include "painting/story_engine/color_analysis.h"
#include "painting/systems/brush_utility.h"
#include "painting/systems/painting_utility.h"

namespace Tintwork {

// The characters are dereferenced here, so the config must have them set. They are held by
// reference, like the config itself.
ChickenAndDragonStory::ChickenAndDragonStory(const ChickenAndDragonConfig& config)
    : Story(config, StatLevels::ChickenDragon, CharacterNames::Chicken),
      _config(config),
      _chicken(*config.ChickenCharacter),
      _egg(*config.EggCharacter),
      _dragon(*config.DragonCharacter) {
  _egg.TurnOffCollider();
}

Task<> ChickenAndDragonStory::Steps() {
  co_await AnimateExit(_config.BeforeChickenPaintAnimationStateName);
  co_await PaintChicken();
  co_await AnimateExit(_config.AfterChickenPaintAnimationStateName);
  co_await PaintEgg();
  co_await AnimateEnter(_config.ZoomOutEggPreperedForFlyStateName);
  co_await FlyChicken();
  co_await AnimateEnter(_config.AfterSittingState);
  TurnOnEgg();
  co_await FallChickenFromEgg();
  co_await EggTapMiniGame();
  co_await BornDragon();
  co_await FinalSequence();
  co_await DelayBeforeFinal();
  // Needs the _colors that EggTapMiniGame fills. The materials are copied before the final page is
  // shown, so that the copies on it already wear the paint.
  SaveDragonInfo();
  CopyMaterials();
  co_await PlayFinalPageShow();
  co_await End();
}

std::vector<Story::StateSound> ChickenAndDragonStory::SoundsOnStates() const {
  // The third value is a delay, 0.6 by default; the other sounds give none.
  return {{_config.ChickenAppear, "chickenAppear", _config.DelayForChickenAppearSound},
          {_config.ChickenBodyFinishState, "chickenBodyFinish"},
          {_config.ChickenWingsState, "chickenWings"},
          {_config.ChickenHappyPaintedState, "chickenHappyPainted"},
          {_config.EggFallState, "eggFall"},
          {_config.ChickenHideState, "chickenHide"},
          {_config.ChickenFlyToEgg, "chickenFlyToEgg"},
          {_config.ChickenOnTop, "chickenOnTop"},
          {_config.ChickenFallFromEgg, "chickenFallFromEgg"},
          {_config.DragonBorn, "dragonBorn"}};
}

Task<> ChickenAndDragonStory::PaintChicken() {
  co_await Paint(_chicken);
  SavePicture(*_chicken.Skeleton, _config.ChickenStampFileName);
  CompleteStage();
}

Task<> ChickenAndDragonStory::PaintEgg() {
  co_await Paint(_egg);
  CompleteStage();
}

Task<> ChickenAndDragonStory::FlyChicken() {
  PaintingSkeletonAnimator& skeleton = *_chicken.Skeleton;
  // Started before the move, so that the circling loop can run for as long as the flight lasts.
  skeleton.PlayThenLoop(_chicken.FlyStartAnimationName, _chicken.FlyCircleAnimationName);
  Node& root = _chicken.UpdateParent(_egg.ChickenTopEggPosition.Get());
  // The target is local to the top of the egg, so the new parent must be set first. With BySpeed
  // the number is a speed: at 1 unit a second, a way of 3 units takes 3 seconds.
  co_await TweenLocalMove(root, _chicken.OnEggOffset, _chicken.FlySpeed).BySpeed();
  co_await skeleton.PlayToEnd(_chicken.FlyEndAnimationName);
  CompleteStage();
  skeleton.SetAnimationState(_chicken.IdleSit, false);
}

void ChickenAndDragonStory::TurnOnEgg() {
  // The sound belongs to the activity animation alone; the idle queued behind it is silent.
  _egg.SkeletonAnimator->PlayThenLoop(_egg.ActivityAnimationName, _egg.Idle, _egg.SoundName);
}

Task<> ChickenAndDragonStory::FallChickenFromEgg() {
  PaintingSkeletonAnimator& skeleton = *_chicken.Skeleton;
  co_await skeleton.PlayToEnd(_chicken.FallStartAnimationName);
  skeleton.SetAnimationState(_chicken.FallCircleAnimationName, true);
  // Unlike the flight, this goes to a world position, and without BySpeed FallSpeed is a duration:
  // a larger value makes a slower fall. InSine starts slowly and gathers speed.
  co_await TweenMove(_chicken.ResetParent(), _chicken.PositionOnFlootAfterDropFromEgg->Position(), _chicken.FallSpeed)
      .With(Ease::InSine);
  co_await skeleton.PlayToEnd(_chicken.FallEndAnimationName, _egg.SoundName);
}

Task<> ChickenAndDragonStory::EggTapMiniGame() {
  _config.Hint->Play(_egg.HintPosition());
  _chicken.Skeleton->SetAnimationState(_chicken.IdleLookAtEgg, true, _egg.SoundName);
  _dragon.SetActive(true);
  _egg.TurnOnCollider();
  // Nothing counts the taps: the animator decides which one breaks the egg.
  const Connection tapping = _egg.Tap().Connect([this] {
    // TurnOnEgg left the egg on its own tracks, where the animator's states would not show on it.
    // The first tap hands it over, and later taps change nothing here.
    _egg.SkeletonAnimator->SetMode(Modes::Animator);
    Environment().SetTrigger(AnimatorConstants::NextKey);
    SoundManager::Play("eggBrokeTap");
  });
  co_await AnimateEnter(_egg.EggBreakAnimation);
  _config.Hint->Stop();

  DragonPainting& painting = *_dragon.DragonPainting;
  // One colour is asked for each part of the dragon, so the index below matches DragonParts.
  _colors = StoryUtility::AnalyzeColors(Pools::sharedInstance().uI, *_egg.SkeletonAnimator, _egg.SlotForAnalyze,
                                        painting.DragonParts.size());
  for (int part = 0; const Color color : _colors) painting.Repaint(part++, color);
}

Task<> ChickenAndDragonStory::BornDragon() {
  _dragon.Root->SetLocalPosition(Vec3(0));
  // Holds the dragon still at the start of its birth until the camera's state is reached;
  // PlayToEnd then plays the same animation from its beginning.
  _dragon.Skeleton->ShowFirstFrame(_dragon.BornStateName);
  co_await AnimateEnter(_config.StartBornDragon);
  co_await _dragon.Skeleton->PlayToEnd(_dragon.BornStateName);
}

Task<> ChickenAndDragonStory::FinalSequence() {
  co_await NextFrame();
  SoundManager::Play("chickenShock");
  // Both animations run side by side, and the wait ends when the longer one is done.
  co_await All(_chicken.Skeleton->PlayToEnd(_chicken.FinalAnimation),
               _dragon.Skeleton->PlayToEnd(_chicken.FinalAnimation));
}

// The story goes on without the file: only the menu's dragon would miss it.
void ChickenAndDragonStory::SaveDragonInfo() const {
  try {
    WriteFile(BrushUtility::DataPath(_config.DragonInfoPath), FormatDragonColors(_colors));
  } catch (const std::filesystem::filesystem_error& error) {
    // Only errors of the file system are caught and logged; any other exception still leaves the
    // story.
    LogWarning("Can't save the dragon's colours: {}", error.what());
  }
}

// Copies whatever the three skeletons wear at this moment, so the dragon must have been repainted
// before.
void ChickenAndDragonStory::CopyMaterials() const {
  PaintingUtility::CopyCustomMaterials(*_chicken.Skeleton, _config.Chickens);
  PaintingUtility::CopyCustomMaterials(*_egg.SkeletonAnimator, _config.Eggs);
  PaintingUtility::CopyCustomMaterials(*_dragon.Skeleton, _config.Dragons);
}

}  // namespace Tintwork
