/*
 * Runs the bear's story: the bear is painted, the rocket is painted in three parts, he boards it,
 * and presses launch it. Each part goes through the same round of hint, button, hand and painting.
 * The launch runs two watchers of the same presses side by side, sharing _rocketClickCount: one
 * raises it, the other clears it. The rocket's picture is saved before the launch, the bear's
 * after the final page.
 */
#include "painting/stories/star_bear/star_bear_story.h"

#include "engine/core/waits.h"
#include "painting/screens/sound_manager.h"
#include "painting/stories/star_bear/star_bear_sound_constants.h"
#include "painting/story_engine/story_utility.h"
#include "painting/systems/painting_utility.h"

namespace Tintwork {

StarBearStory::StarBearStory(const StarBearConfig& config)
    : Story(config, StatLevels::StarBear, "StarBear"),
      _config(config),
      _bear(*config.BearCharacter),
      _rocket(*config.RocketCharacter),
      _ground(*config.StartingGround) {}

Task<> StarBearStory::Steps() {
  co_await PaintBear();
  // The order is fixed: PaintRocketTail opens the rocket for painting for all three stages, and
  // PaintRocketBody closes it again.
  for (const auto stage :
       {&StarBearStory::PaintRocketTail, &StarBearStory::PaintRocketAss, &StarBearStory::PaintRocketBody}) {
    co_await ShowHint();
    co_await PushButton();
    co_await (this->*stage)();
  }
  co_await PutBearToRocket();
  PaintRocketFlame();
  co_await LaunchRocket();
  co_await WatchFly();
  co_await DelayBeforeFinal();
  co_await FinishPage();
  co_await End();
}

std::vector<Story::StateSound> StarBearStory::SoundsOnStates() const {
  return {{_config.VazozHeadAppear, StarBearSoundConstants::vazozHeadAppear},
          {_config.VazozBodyAppear, StarBearSoundConstants::vazozBodyAppear},
          {_config.VazozHandAppear, StarBearSoundConstants::vazozHandAppear},
          {_config.VazozLegAppear, StarBearSoundConstants::vazozLegAppear},
          {_config.VazozPainted, StarBearSoundConstants::vazozPainted},
          {_config.RocketStage1Set, StarBearSoundConstants::rocketStage1Set},
          {_config.RocketStage1Finish, StarBearSoundConstants::rocketStage1Finish},
          {_config.RocketStage2Set, StarBearSoundConstants::rocketStage2Set},
          {_config.RocketStage2Finish, StarBearSoundConstants::rocketStage2Finish},
          {_config.RocketStage3Set, StarBearSoundConstants::rocketStage3Set},
          {_config.RocketStage3Finish, StarBearSoundConstants::rocketStage3Finish},
          {_config.RocketStart, StarBearSoundConstants::rocketStart}};
}

Task<> StarBearStory::PaintBear() const {
  co_await Paint(_bear);
  CompleteStage();
  co_await AnimateEnter(_config.ShowPolygonState);
  // Comes after ShowPolygonState, as StartWaiting takes him off the animator's control.
  _bear.StartWaiting();
}

Task<> StarBearStory::ShowHint() const {
  constexpr float kSecondsToNoticeHint = 0.5f;
  _config.Hint->Play(_rocket.HintTargetOne());
  co_await Seconds(kSecondsToNoticeHint);
}

Task<> StarBearStory::PushButton() const {
  co_await _ground.ButtonClickObservable->clicked;
  _ground.ButtonClick();
  SoundManager::Play(StarBearSoundConstants::rocketButtonClick);
  if (_config.Hint->HintActive()) _config.Hint->Stop();
}

Task<> StarBearStory::PaintRocketTail() const {
  co_await BringPart();
  _rocket.SkeletonAnimator->SetMode(Modes::Animator);
  // These flags and the animator mode are set for the first part only; the later two rely on them
  // until EndRocketPainting clears the flags.
  _rocket.Entity().Set<EditComponent>().Set<CanBeEdited>();
  _ground.MakeBracketsTransparent(true);
  PaintingUtility::ActivatePainting();
  co_await FitPart(_config.TailPaintedState, _config.TailTakeState);
}

Task<> StarBearStory::PaintRocketAss() const {
  _ground.MakeBracketsTransparent(true);
  co_await BringPart();
  co_await FitPart(_config.AssPaintedState, _config.AssTakeState);
}

Task<> StarBearStory::PaintRocketBody() const {
  _ground.MakeBracketsTransparent(true);
  co_await BringPart();
  // EndRocketPainting runs beside FitPart so that editing stops as soon as the body is painted,
  // not after the take state and the hand's animation.
  co_await All(EndRocketPainting(), FitPart(_config.BodyPaintedState, _config.BodyTakeState));
}

Task<> StarBearStory::BringPart() const {
  _ground.HandDown();
  co_await WaitHand(_config.HandTookState);
  // The second HandDown must wait until the hand's own animator has entered HandTookState.
  _ground.HandDown();
  CompleteStage();
}

Task<> StarBearStory::FitPart(std::string paintedState, std::string takeState) const {
  // Both waits start together, so a take state entered early isn't missed while the painted state
  // is still awaited.
  co_await All(AnimateEnter(std::move(paintedState)), AnimateEnter(std::move(takeState)));
  co_await _ground.HandAnimation();
  _ground.MakeBracketsTransparent(false);
}

Task<> StarBearStory::EndRocketPainting() const {
  co_await AnimateEnter(_config.BodyPaintedState);
  // Both, or the presses that launch it would begin the painting again.
  _rocket.Entity().Set<EditComponent>(false).Set<CanBeEdited>(false);
}

Task<> StarBearStory::WaitHand(std::string handTake) const {
  return StoryUtility::WaitAnimationEnter(_ground.Hand, std::move(handTake));
}

void StarBearStory::PaintRocketFlame() const {
  _config.Hint->Play(_rocket.HintTargetTwo());
  SavePicture(*_rocket.SkeletonAnimator, _config.RocketStampFileName);
}

Task<> StarBearStory::LaunchRocket() {
  _rocket.SkeletonAnimator->SetMode(Modes::Animation);
  _rocket.SkeletonAnimator->SetAnimationState(_rocket.Idle, false);
  _rocket.TurnOnCollider();
  // ResetWhenLeftAlone loops for ever, so the race ends when CountTapWindows has its full count.
  co_await Any(CountTapWindows(), ResetWhenLeftAlone());
  _config.Hint->Stop();
}

Task<> StarBearStory::CountTapWindows() {
  while (_rocketClickCount < _config.ClickToLaunch) {
    // A window counts as one press at most: five quick taps within 0.5 seconds raise the count by
    // 1. An empty window leaves it as it is.
    const bool pressed = co_await WatchPresses(_config.IntervalBetweenRocketClicks);
    if (!pressed) continue;
    _rocket.PlayFlame(++_rocketClickCount);
    SoundManager::Play(StarBearSoundConstants::rocketEngineTap);
    _bear.Skeleton->SetAnimationState(_bear.RocketWinkState, false);
  }
}

Task<> StarBearStory::ResetWhenLeftAlone() {
  while (true) {
    // These windows follow one another without regard to the last press. At 3 seconds each,
    // presses at 1 and 5 fall in neighbouring windows and keep the count. Presses at 1 and 7 leave
    // the second window empty, so the count drops to 0 and the next counted press calls
    // PlayFlame(1) again.
    const bool pressed = co_await WatchPresses(_config.RocketClickResetInterval);
    if (!pressed) _rocketClickCount = 0;
  }
}

Task<bool> StarBearStory::WatchPresses(float seconds) const {
  bool pressed = false;
  // Declared after pressed and so destroyed before it, since the handler writes to pressed by
  // reference. The wait runs its full time even after a press.
  const Connection watching = _rocket.Click().Connect([&pressed] { pressed = true; });
  co_await Seconds(seconds);
  co_return pressed;
}

Task<> StarBearStory::WatchFly() const {
  CompleteStage();
  co_await _ground.OpenBrackets();
  _bear.Skeleton->SetAnimationState(_bear.FlyIdle, true);
  CompleteStage();
  co_await AnimateEnter(_config.RocketInSpaceState);
  CompleteStage();
}

Task<> StarBearStory::FinishPage() const {
  co_await AnimateEnter(_config.FinishPageStage);
  // Replaces FlyIdle, set in WatchFly, before the final page is shown.
  _bear.SetToFinalFrame();
  Environment().SetTrigger(AnimatorConstants::NextKey);
  // The copies must have their colours before ShowFinalPage.
  CopyMaterials();
  co_await ShowFinalPage();
  SavePicture(*_bear.Skeleton, _config.BearStampFileName);
}

void StarBearStory::CopyMaterials() const {
  PaintingUtility::CopyCustomMaterials(*_rocket.SkeletonAnimator, _config.Rockets);
  PaintingUtility::CopyCustomMaterials(*_bear.Skeleton, _config.Bears);
}

}  // namespace Tintwork
