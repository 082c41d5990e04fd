/*
 * Lists the story's settings by name: its characters, the copies that get their materials, the
 * file names and the animator states. It holds no logic of its own. ChickenAndDragonStory keeps a
 * reference to the filled object and reads it at each stage, so the object must outlive the story.
 */
#include "painting/stories/chicken_and_dragon/chicken_and_dragon_config.h"

#include "engine/core/type.h"

namespace Tintwork {

// Each string is a key of its own, apart from the member's name: renaming a member leaves the key
// as it is, while a changed string no longer matches data stored under the old one, odd spelling
// included. AfterChickenPaintAnimationStateName and EggFallState both begin as "Egg_Fall", one to
// time a stage and one to play a sound, so a renamed state has to be changed in both.
void ChickenAndDragonConfig::Describe(Type<ChickenAndDragonConfig>& type) {
  type.Base<StoryConfig>()
      .Field("ChickenCharacter", &ChickenAndDragonConfig::ChickenCharacter)
      .Field("EggCharacter", &ChickenAndDragonConfig::EggCharacter)
      .Field("DragonCharacter", &ChickenAndDragonConfig::DragonCharacter)
      .Field("Hint", &ChickenAndDragonConfig::Hint)
      .Field("Chickens", &ChickenAndDragonConfig::Chickens)
      .Field("Eggs", &ChickenAndDragonConfig::Eggs)
      .Field("Dragons", &ChickenAndDragonConfig::Dragons)
      .Field("ChickenStampFileName", &ChickenAndDragonConfig::ChickenStampFileName)
      .Field("DragonInfoPath", &ChickenAndDragonConfig::DragonInfoPath)
      .Field("BeforeChickenPaintAnimationStateName", &ChickenAndDragonConfig::BeforeChickenPaintAnimationStateName)
      .Field("AfterChickenPaintAnimationStateName", &ChickenAndDragonConfig::AfterChickenPaintAnimationStateName)
      .Field("ZoomOutEggPreperedForFlyStateName", &ChickenAndDragonConfig::ZoomOutEggPreperedForFlyStateName)
      .Field("AfterSittingState", &ChickenAndDragonConfig::AfterSittingState)
      .Field("StartBornDragon", &ChickenAndDragonConfig::StartBornDragon)
      .Field("ChickenAppear", &ChickenAndDragonConfig::ChickenAppear)
      .Field("ChickenBodyFinishState", &ChickenAndDragonConfig::ChickenBodyFinishState)
      .Field("ChickenWingsState", &ChickenAndDragonConfig::ChickenWingsState)
      .Field("ChickenHappyPaintedState", &ChickenAndDragonConfig::ChickenHappyPaintedState)
      .Field("EggFallState", &ChickenAndDragonConfig::EggFallState)
      .Field("ChickenHideState", &ChickenAndDragonConfig::ChickenHideState)
      .Field("ChickenFlyToEgg", &ChickenAndDragonConfig::ChickenFlyToEgg)
      .Field("ChickenOnTop", &ChickenAndDragonConfig::ChickenOnTop)
      .Field("ChickenFallFromEgg", &ChickenAndDragonConfig::ChickenFallFromEgg)
      .Field("DragonBorn", &ChickenAndDragonConfig::DragonBorn)
      .Field("DelayForChickenAppearSound", &ChickenAndDragonConfig::DelayForChickenAppearSound);
}

}  // namespace Tintwork
