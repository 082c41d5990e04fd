// The settings of the scene "ChickenAndDragon".
#pragma once

#include "painting/screens/hint.h"
#include "painting/stories/chicken_and_dragon/characters.h"
#include "painting/stories/story_config.h"

namespace Tintwork {

class ChickenAndDragonConfig : public StoryConfig {
 public:
  static void Describe(Type<ChickenAndDragonConfig>& type);

  ChickenAndDragonConfig() { FinalPhotoSaveName = "/levels/Level1.png"; }

  Ref<Tintwork::ChickenCharacter> ChickenCharacter;
  Ref<Tintwork::EggCharacter> EggCharacter;
  Ref<Tintwork::DragonCharacter> DragonCharacter;
  Ref<ChickDragHint> Hint;
  std::vector<Ref<SkeletonRenderer>> Chickens, Eggs, Dragons;  // the copies in the comics and on the stamps
  std::string ChickenStampFileName = "/stamps/chicken.png";
  std::string DragonInfoPath;

  // The states that begin its stages.
  std::string BeforeChickenPaintAnimationStateName = "Cipa_Painting_Complete";
  std::string AfterChickenPaintAnimationStateName = "Egg_Fall";
  std::string ZoomOutEggPreperedForFlyStateName;
  std::string AfterSittingState;
  std::string StartBornDragon = "FocusCameraOnFinal";

  // The states that have a sound.
  std::string ChickenAppear, ChickenBodyFinishState, ChickenWingsState, ChickenHappyPaintedState;
  std::string EggFallState = "Egg_Fall";
  std::string ChickenHideState, ChickenFlyToEgg, ChickenOnTop, ChickenFallFromEgg, DragonBorn;
  float DelayForChickenAppearSound = 0.6f;

 protected:
  std::vector<Ref<GenericCharacter>> Characters() const override { return {EggCharacter, ChickenCharacter}; }
};

}  // namespace Tintwork
