#include "painting/stories/fox_flowers/fox_flowers_story.h"

#include "engine/core/waits.h"
#include "painting/systems/painting_utility.h"

namespace Tintwork {

Task<> FoxFlowersStory::Steps() {
  co_await PaintFox();
  co_await LeikaTapMagic(0);
  co_await PaintFlower();
  co_await GrowOtherFlower(1, _config.Flower2LeikedState);
  co_await GrowOtherFlower(2, _config.Flower3LeikedState);
  CompleteStage();
  co_await WalkToFlowers();
  co_await AnimateEnter(_config.AfterLeiking);
  co_await DelayBeforeFinal();
  CopyMaterials();
  co_await PlayFinalPageShow();
  co_await End();
}

std::vector<Story::StateSound> FoxFlowersStory::SoundsOnStates() const {
  return {{_config.FoxAppearState, "foxAppear"}, {_config.FoxBody, "foxBody"}, {_config.FoxTail, "foxTail"},
          {_config.FoxHand, "foxHand"}, {_config.FoxLeg, "foxLeg"}, {_config.FoxFinish, "foxFinish"},
          {_config.WaterFirstFlower, "waterFirst"}, {_config.GrowUp, "growUp"}, {_config.FlowerAction, "flowerAction"},
          {_config.FlowerActionTwo, "flowerActionTwo"}, {_config.FlowerFinish, "flowerFinish"},
          {_config.WaterSecondFlower, "waterSecond"}, {_config.WaterThirdFlower, "waterThird"}, {_config.FoxFinalMove, "finalMove"}};
}

Task<> FoxFlowersStory::PaintFox() const {
  co_await Paint(_fox);
  SavePicture(*_fox.SkeletonAnimator, _config.FoxStampName);
  _fox.StartIdle();
}

Task<> FoxFlowersStory::LeikaTapMagic(size_t bowl) const {
  _config.Hint->Play(_flower.HintPosition(bowl));
  co_await _flower.Tap(bowl);
  _config.Hint->Stop();
  CompleteStage();
}

Task<> FoxFlowersStory::PaintFlower() const {
  co_await All(Paint(_flower), ShowFirstFlower());
  _flower.StartIdle();
  _flower.CopyToOthers();
  SavePicture(*_flower.SkeletonAnimator, _config.FlowerStampName);
  co_await NextFrame();
}

Task<> FoxFlowersStory::ShowFirstFlower() const {
  co_await AnimateEnter(_config.FirstFlowerAnimation);
  _flower.SkeletonAnimator->GetNode().SetActive(true);
}

Task<> FoxFlowersStory::GrowOtherFlower(size_t bowl, std::string wateredState) const {
  co_await LeikaTapMagic(bowl);
  co_await AnimateEnter(std::move(wateredState));
  co_await _flower.OtherFlowers.at(bowl - 1).Grow();
}

Task<> FoxFlowersStory::WalkToFlowers() const {
  co_await AnimateEnter(_config.StartWalkStateName);
  co_await _fox.SkeletonAnimator->PlayToEnd(_fox.WalkIdleState);
  CompleteStage();
}

void FoxFlowersStory::CopyMaterials() const {
  PaintingUtility::CopyCustomMaterials(*_fox.SkeletonAnimator, _config.Foxes);
  PaintingUtility::CopyCustomMaterials(*_flower.SkeletonAnimator, _config.Flowers);
}

}  // namespace Tintwork
