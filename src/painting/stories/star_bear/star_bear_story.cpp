#include "painting/stories/star_bear/star_bear_story.h"

#include "engine/core/waits.h"
#include "painting/screens/sound_manager.h"
#include "painting/story_engine/story_utility.h"
#include "painting/systems/painting_utility.h"

namespace Tintwork {

StarBearStory::StarBearStory(const StarBearConfig& config)
    : Story(config, StatLevels::StarBear, "StarBear"), _config(config), _bear(*config.BearCharacter), _rocket(*config.RocketCharacter), _ground(*config.StartingGround) {}

Task<> StarBearStory::Steps() {
  co_await PaintBear();
  co_await PaintRocket();
  co_await _bear.WalkToRocket(_rocket.GetNode().Position());
  co_await LaunchRocket();
  co_await WatchFly();
  co_await DelayBeforeFinal();
  co_await FinishPage();
  co_await End();
}

std::vector<Story::StateSound> StarBearStory::SoundsOnStates() const {
  return {{_config.VazozHeadAppear, "vazozHeadAppear"}, {_config.VazozBodyAppear, "vazozBodyAppear"},
          {_config.VazozHandAppear, "vazozHandAppear"}, {_config.VazozLegAppear, "vazozLegAppear"},
          {_config.VazozPainted, "vazozPainted"}, {_config.RocketStage1Set, "rocketStage1Set"},
          {_config.RocketStage1Finish, "rocketStage1Finish"}, {_config.RocketStage2Set, "rocketStage2Set"},
          {_config.RocketStage2Finish, "rocketStage2Finish"}, {_config.RocketStage3Set, "rocketStage3Set"},
          {_config.RocketStage3Finish, "rocketStage3Finish"}, {_config.RocketStart, "rocketStart"}};
}

Task<> StarBearStory::PaintBear() const {
  co_await Paint(_bear);
  CompleteStage();
  co_await AnimateEnter(_config.ShowPolygonState);
  _bear.StartWaiting();
}

Task<> StarBearStory::PaintRocket() const {
  co_await BringPart(true);
  co_await FitPart(_config.TailPaintedState, _config.TailTakeState);
  co_await BringPart(false);
  co_await FitPart(_config.AssPaintedState, _config.AssTakeState);
  co_await BringPart(false);
  co_await FitPart(_config.BodyPaintedState, _config.BodyTakeState);
  // Otherwise the presses that launch it would begin the painting again.
  _rocket.Entity().Set<EditComponent>(false).Set<CanBeEdited>(false);
  SavePicture(*_rocket.SkeletonAnimator, _config.RocketStampFileName);
}

Task<> StarBearStory::PushButton() const {
  constexpr float kSecondsToNoticeHint = 0.5f;
  _config.Hint->Play(_rocket.HintTargetOne());
  co_await Seconds(kSecondsToNoticeHint);
  co_await _ground.ButtonClickObservable->clicked;
  _ground.ButtonClick();
  SoundManager::Play("rocketButtonClick");
  _config.Hint->Stop();
}

Task<> StarBearStory::BringPart(bool first) const {
  co_await PushButton();
  _ground.MakeBracketsTransparent(true);
  _ground.HandDown();
  co_await StoryUtility::WaitAnimationEnter(_ground.Hand, _config.HandTookState);
  _ground.HandDown();
  CompleteStage();
  if (!first) co_return;
  _rocket.SkeletonAnimator->SetMode(Modes::Animator);
  _rocket.Entity().Set<EditComponent>().Set<CanBeEdited>();
  PaintingUtility::ActivatePainting();
}

Task<> StarBearStory::FitPart(std::string paintedState, std::string takeState) const {
  co_await All(AnimateEnter(std::move(paintedState)), AnimateEnter(std::move(takeState)));
  co_await _ground.HandAnimation();
  _ground.MakeBracketsTransparent(false);
}

Task<> StarBearStory::LaunchRocket() {
  _config.Hint->Play(_rocket.HintTargetTwo());
  _rocket.SkeletonAnimator->SetMode(Modes::Animation);
  _rocket.SkeletonAnimator->SetAnimationState(_rocket.Idle, false);
  _rocket.TurnOnCollider();
  co_await Any(CountTapWindows(), ResetWhenLeftAlone());
  _config.Hint->Stop();
}

Task<> StarBearStory::CountTapWindows() {
  while (_rocketClickCount < _config.ClickToLaunch) {
    const bool pressed = co_await WatchPresses(_config.IntervalBetweenRocketClicks);
    if (!pressed) continue;
    _rocket.PlayFlame(++_rocketClickCount);
    SoundManager::Play("rocketEngineTap");
    _bear.Skeleton->SetAnimationState(_bear.RocketWinkState, false);
  }
}

Task<> StarBearStory::ResetWhenLeftAlone() {
  while (true) {
    const bool pressed = co_await WatchPresses(_config.RocketClickResetInterval);
    if (!pressed) _rocketClickCount = 0;
  }
}

Task<bool> StarBearStory::WatchPresses(float seconds) const {
  bool pressed = false;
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
  _bear.SetToFinalFrame();
  PaintingUtility::CopyCustomMaterials(*_rocket.SkeletonAnimator, _config.Rockets);
  PaintingUtility::CopyCustomMaterials(*_bear.Skeleton, _config.Bears);
  co_await PlayFinalPageShow();
  SavePicture(*_bear.Skeleton, _config.BearStampFileName);
}

}  // namespace Tintwork
