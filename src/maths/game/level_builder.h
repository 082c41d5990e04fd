// Puts the next level's actors into the scene, out of sight: the animals, and a helper with its card or its cart.
#pragma once

#include <optional>

#include "engine/core/task.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/game/game_data.h"
#include "maths/game/level.h"

namespace Vyx::Arithmetic {

class LeftLandSlot;
class LevelsPool;
class ObjectSpawner;

class LevelBuilder : public SceneObject {
 public:
  static void Describe(Type<LevelBuilder>& type);

  // Nothing when no level is to be played just now.
  Task<std::optional<GameData>> BuildLevel();

  static int GetRandomSkin();
  static int GetSecondRandomSkin(int first) { return (first + 1) % 2; }
  // The animals of a sum wear one skin for each addend; all others look alike.
  static int GetAnimalNumberOfFirstSkin(const LevelData& level);
  static HelpersType ToHelpersType(const std::string& name) { return EnumFromName<HelpersType>(name).value(); }
  // The one with the lowest value; nothing for "any".
  static std::optional<HelpersType> GetFirstHelper(const std::vector<HelpersType>& helpers);
  static void SetHouse(GameData& data, const Node& helper);
  void SetScales(GameData& data) const;
  void SetDelays(GameData& data) const;

  Ref<Arithmetic::ObjectSpawner> ObjectSpawner;
  Ref<Arithmetic::Scale> Scale;
  Ref<Arithmetic::LeftScaleSlot> LeftScaleSlot;
  Ref<Arithmetic::RightScaleSlot> RightScaleSlot;
  Ref<Arithmetic::RightLandSlot> RightLandSlot;
  Ref<Arithmetic::LevelsPool> LevelsPool;
  Ref<Arithmetic::ParticleController> ParticleController;
  Ref<MathTutorialController> TutorialController;
  Ref<Arithmetic::MusicController> MusicController;

 private:
  void SpawnAnimals(GameData& data, const LevelData& level) const;
  Node& SpawnHelper(GameData& data, const LevelData& level) const;
  void SpawnCard(GameData& data, int value) const;
  void FillCart(GameData& data, const std::vector<int>& values) const;

  Ref<Node> _helperSpawnPlace;
  Ref<Node> _animalSpawnPlaceRun;
  Ref<Node> _animalSpawnPlaceJump;
  Ref<LeftLandSlot> _leftLandSlot;
  float _animalHappyDelay = 0;
  float _helperHappyDelay = 0;
  float _helperHideDelay = 0;
  float _finishEffectDelay = 0;
  float _firstNumberDelay = 0;
  float _plusDelay = 0;
  float _secondNumberDelay = 0;
  float _equalsDelay = 0;
  float _resultNumberDelay = 0;
};

}  // namespace Vyx::Arithmetic
