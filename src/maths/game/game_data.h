// A level that has been built: its actors, and the parts of the scene that it is played with.
#pragma once

#include <vector>

#include "maths/game/level_enums.h"
#include "maths/world/house_type.h"

namespace Vyx::Arithmetic {

class Animal;
class Helper;
class HelperWithNumbers;
class LeftScaleSlot;
class MathTutorialController;
class MusicController;
class Number;
class ParticleController;
class RightLandSlot;
class RightScaleSlot;
class Scale;

struct GameData {
  MinigameType Minigame = MinigameType::NumberAnimals;
  HousetypeEnum House = HousetypeEnum::Vazoz;
  bool Tutorial = false;

  std::vector<Ref<Animal>> Animals;
  std::vector<Ref<Number>> Numbers;
  Ref<Arithmetic::Helper> Helper;   // of a NumberAnimals level
  Ref<HelperWithNumbers> HelperWN;  // of any other

  Ref<Arithmetic::Scale> Scale;
  Ref<Arithmetic::LeftScaleSlot> LeftScaleSlot;
  Ref<Arithmetic::RightScaleSlot> RightScaleSlot;
  Ref<Arithmetic::RightLandSlot> RightLandSlot;
  Ref<Arithmetic::ParticleController> ParticleController;
  Ref<Arithmetic::MusicController> MusicController;
  Ref<MathTutorialController> TutorialController;

  // The timing of the finish, in seconds.
  float AnimalHappyDelay = 0;
  float HelperHappyDelay = 0;
  float HelperHideDelay = 0;
  float FinishEffectDelay = 0;
  float FirstNumberDelay = 0;
  float PlusDelay = 0;
  float SecondNumberDelay = 0;
  float EqualsDelay = 0;
  float ResultNumberDelay = 0;
};

}  // namespace Vyx::Arithmetic
