/*
 * Runs the fox's story as one chain of awaited steps, from painting her to the final page. The
 * three watering steps share Water, which holds the story until a bowl is tapped. The first flower
 * is then painted by the child, while the other two take its colours and grow by themselves. So
 * the fox and the first flower must be painted before anything is copied from them.
 */
#include "painting/stories/fox_flowers/fox_flowers_story.h"

#include "engine/core/waits.h"
#include "painting/stories/fox_flowers/fox_flower_sounds.h"
#include "painting/systems/painting_utility.h"

namespace Tintwork {

Task<> FoxFlowersStory::Steps() {
  co_await PaintFox();
  co_await LeikaTapMagic();
  co_await PaintFlower();
  co_await LeikaTap2Magic();
  co_await LeikaTap3Magic();
  co_await WalkToFlowers();
  co_await AnimateEnter(_config.AfterLeiking);
  co_await DelayBeforeFinal();
  CopyMaterials();
  co_await PlayFinalPageShow();
  co_await End();
}

std::vector<Story::StateSound> FoxFlowersStory::SoundsOnStates() const {
  return {{_config.FoxAppearState, FoxFlowerSounds::FoxAppear},
          {_config.FoxBody, FoxFlowerSounds::FoxBody},
          {_config.FoxTail, FoxFlowerSounds::FoxTail},
          {_config.FoxHand, FoxFlowerSounds::FoxHand},
          {_config.FoxLeg, FoxFlowerSounds::FoxLeg},
          {_config.FoxFinish, FoxFlowerSounds::FoxFinish},
          {_config.WaterFirstFlower, FoxFlowerSounds::WaterFirstFlower},
          {_config.GrowUp, FoxFlowerSounds::GrowUp},
          {_config.FlowerAction, FoxFlowerSounds::FlowerAction},
          {_config.FlowerActionTwo, FoxFlowerSounds::FlowerActionTwo},
          {_config.FlowerFinish, FoxFlowerSounds::FlowerFinish},
          {_config.WaterSecondFlower, FoxFlowerSounds::WaterSecondFlower},
          {_config.WaterThirdFlower, FoxFlowerSounds::WaterThirdFlower},
          {_config.FoxFinalMove, FoxFlowerSounds::FoxFinalMove}};
}

Task<> FoxFlowersStory::PaintFox() const {
  co_await Paint(_fox);
  SavePicture(*_fox.SkeletonAnimator, _config.FoxStampName);
  _fox.StartIdle();
}

Task<> FoxFlowersStory::LeikaTapMagic() const {
  _flower.StartHintAnimationOne();
  co_await Water(_flower.HintPositionOne(), _flower.Tap());
}

Task<> FoxFlowersStory::PaintFlower() const {
  // The two overlap because ShowFirstFlower is what turns the flower's node on: were Paint awaited
  // first, that would not happen until the painting was over.
  co_await All(Paint(_flower), ShowFirstFlower());
  _flower.StartIdle();
  // The colours are complete only now, and the other flowers need them before they grow.
  _flower.CopyToOthers();
  SavePicture(*_flower.SkeletonAnimator, _config.FlowerStampName);
  co_await NextFrame();
}

Task<> FoxFlowersStory::ShowFirstFlower() const {
  co_await AnimateEnter(_config.FirstFlowerAnimation);
  _flower.SkeletonAnimator->GetNode().SetActive(true);
}

Task<> FoxFlowersStory::LeikaTap2Magic() const {
  _flower.StartHintAnimationBowTwo();
  // OtherFlowers counts from 0, so the second bowl is at(0) and the third at(1); at throws
  // std::out_of_range when the scene lists too few.
  co_await Water(_flower.HintPositionTwo(), _flower.Tap2());
  co_await AnimateEnter(_config.Flower2LeikedState);
  co_await _flower.OtherFlowers.at(0).Grow();
}

Task<> FoxFlowersStory::LeikaTap3Magic() const {
  _flower.StartHintAnimationBowThree();
  co_await Water(_flower.HintPositionThree(), _flower.Tap3());
  co_await AnimateEnter(_config.Flower3LeikedState);
  co_await _flower.OtherFlowers.at(1).Grow();
  CompleteStage();
}

// Takes the tap as a task, so the same steps serve all three bowls. The caller has already started
// the bowl's pulse, which the tap ends.
Task<> FoxFlowersStory::Water(Node& hintPosition, Task<> tap) const {
  _config.Hint->Play(hintPosition);
  co_await std::move(tap);
  CompleteStage();
  _config.Hint->Stop();
}

Task<> FoxFlowersStory::WalkToFlowers() const {
  co_await AnimateEnter(_config.StartWalkStateName);
  // The walk is awaited to its end, or the idle state set next would cut it short.
  co_await _fox.SkeletonAnimator->PlayToEnd(_fox.WalkIdleState);
  _fox.SkeletonAnimator->SetAnimationState(_fox.OtherIdleState, true);
  CompleteStage();
}

// Needs both paintings finished, and runs before PlayFinalPageShow so that the copies have the
// child's colours when that page plays.
void FoxFlowersStory::CopyMaterials() const {
  PaintingUtility::CopyCustomMaterials(*_fox.SkeletonAnimator, _config.Foxes);
  PaintingUtility::CopyCustomMaterials(*_flower.SkeletonAnimator, _config.Flowers);
}

}  // namespace Tintwork
