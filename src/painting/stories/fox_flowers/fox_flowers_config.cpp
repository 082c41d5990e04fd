/*
 * Publishes the fox scene's settings by name and sets two of the inherited ones. Describe adds the
 * story's own fields to those of StoryConfig, and the constructor changes values that StoryConfig
 * already holds. FoxFlowersStory then reads the result through a const reference.
 */
#include "painting/stories/fox_flowers/fox_flowers_config.h"

#include "engine/core/type.h"

namespace Tintwork {

// Each string is separate from the member beside it, so renaming a member leaves its published
// name as it was.
void FoxFlowersConfig::Describe(Type<FoxFlowersConfig>& type) {
  type.Base<StoryConfig>()
      .Field("Fox", &FoxFlowersConfig::Fox)
      .Field("Flower", &FoxFlowersConfig::Flower)
      .Field("Leika", &FoxFlowersConfig::Leika)
      .Field("Hint", &FoxFlowersConfig::Hint)
      .Field("Foxes", &FoxFlowersConfig::Foxes)
      .Field("Flowers", &FoxFlowersConfig::Flowers)
      .Field("FoxStampName", &FoxFlowersConfig::FoxStampName)
      .Field("FlowerStampName", &FoxFlowersConfig::FlowerStampName)
      .Field("FirstFlowerAnimation", &FoxFlowersConfig::FirstFlowerAnimation)
      .Field("Flower2LeikedState", &FoxFlowersConfig::Flower2LeikedState)
      .Field("Flower3LeikedState", &FoxFlowersConfig::Flower3LeikedState)
      .Field("StartWalkStateName", &FoxFlowersConfig::StartWalkStateName)
      .Field("AfterLeiking", &FoxFlowersConfig::AfterLeiking)
      .Field("FoxAppearState", &FoxFlowersConfig::FoxAppearState)
      .Field("FoxBody", &FoxFlowersConfig::FoxBody)
      .Field("FoxTail", &FoxFlowersConfig::FoxTail)
      .Field("FoxHand", &FoxFlowersConfig::FoxHand)
      .Field("FoxLeg", &FoxFlowersConfig::FoxLeg)
      .Field("FoxFinish", &FoxFlowersConfig::FoxFinish)
      .Field("FoxFinalMove", &FoxFlowersConfig::FoxFinalMove)
      .Field("WaterFirstFlower", &FoxFlowersConfig::WaterFirstFlower)
      .Field("WaterSecondFlower", &FoxFlowersConfig::WaterSecondFlower)
      .Field("WaterThirdFlower", &FoxFlowersConfig::WaterThirdFlower)
      .Field("GrowUp", &FoxFlowersConfig::GrowUp)
      .Field("FlowerAction", &FoxFlowersConfig::FlowerAction)
      .Field("FlowerActionTwo", &FoxFlowersConfig::FlowerActionTwo)
      .Field("FlowerFinish", &FoxFlowersConfig::FlowerFinish);
}

FoxFlowersConfig::FoxFlowersConfig() {
  // Both members belong to the base, so they can't stand in an initializer list. The base's
  // constructor has run by now, and these values replace its own.
  DelayBeforeFinalPage = 1;
  FinalPhotoSaveName = "/levels/Level2.png";
}

}  // namespace Tintwork
