// The child paints a chicken and an egg. She sits on it and tumbles off, the child taps it open, and out comes a dragon
// in the egg's colours.
#pragma once

#include "painting/stories/chicken_and_dragon/chicken_and_dragon_config.h"
#include "painting/stories/story_game.h"

namespace Tintwork {

class ChickenAndDragonStory : public Story {
 public:
  explicit ChickenAndDragonStory(const ChickenAndDragonConfig& config);

 private:
  Task<> Steps() override;
  std::vector<StateSound> SoundsOnStates() const override;

  Task<> PaintChicken();
  Task<> PaintEgg();
  Task<> FlyChicken();
  void TurnOnEgg();
  Task<> FallChickenFromEgg();
  Task<> EggTapMiniGame();
  Task<> BornDragon();
  Task<> FinalSequence();
  void SaveDragonInfo() const;
  void CopyMaterials() const;

  const ChickenAndDragonConfig& _config;
  ChickenCharacter& _chicken;
  EggCharacter& _egg;
  DragonCharacter& _dragon;
  std::vector<Color> _colors;
};

class ChickenAndDragonGame : public StoryGameOf<ChickenAndDragonConfig, ChickenAndDragonStory> {
 public:
  ChickenAndDragonGame() : StoryGameOf("Chicken and Dragon") {}
};

}  // namespace Tintwork
