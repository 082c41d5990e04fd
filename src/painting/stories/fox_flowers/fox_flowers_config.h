// The settings of the scene "FoxFlowers".
#pragma once

#include "painting/screens/hint.h"
#include "painting/stories/fox_flowers/characters.h"
#include "painting/stories/fox_flowers/leika.h"
#include "painting/stories/story_config.h"

namespace Tintwork {

class FoxFlowersConfig : public StoryConfig {
 public:
  static void Describe(Type<FoxFlowersConfig>& type);

  FoxFlowersConfig();

  Ref<FoxCharacter> Fox;
  Ref<FlowerCharacter> Flower;
  Ref<Tintwork::Leika> Leika;
  Ref<FoxFlowersHint> Hint;
  std::vector<Ref<SkeletonRenderer>> Foxes, Flowers;  // the copies in the comics and on the stamps
  std::string FoxStampName = "/stamps/fox.png";
  std::string FlowerStampName = "/stamps/flower.png";

  // The states that begin its stages.
  std::string FirstFlowerAnimation = "StartShowPlower";
  std::string Flower2LeikedState, Flower3LeikedState;
  std::string StartWalkStateName = "WalkToFlowers";
  std::string AfterLeiking = "AfterLeiking";

  // The states that have a sound.
  std::string FoxAppearState, FoxBody, FoxTail, FoxHand, FoxLeg, FoxFinish, FoxFinalMove;
  std::string WaterFirstFlower, WaterSecondFlower, WaterThirdFlower, GrowUp, FlowerAction, FlowerActionTwo,
      FlowerFinish;

 protected:
  std::vector<Ref<GenericCharacter>> Characters() const override { return {Fox, Flower}; }
};

}  // namespace Tintwork
