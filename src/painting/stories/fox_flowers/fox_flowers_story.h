// The child paints a fox, waters a bowl and paints the flower that comes up. Two more grow in the same colours, and the
// fox comes over to smell them.
#pragma once

#include "painting/stories/fox_flowers/fox_flowers_config.h"
#include "painting/stories/story_game.h"

namespace Tintwork {

class FoxFlowersStory : public Story {
 public:
  explicit FoxFlowersStory(const FoxFlowersConfig& config)
      : Story(config, StatLevels::FoxFlower, CharacterNames::Fox),
        _config(config),
        _fox(*config.Fox),
        _flower(*config.Flower) {}

 private:
  Task<> Steps() override;
  std::vector<StateSound> SoundsOnStates() const override;

  Task<> PaintFox() const;
  Task<> LeikaTapMagic() const;
  Task<> PaintFlower() const;
  Task<> ShowFirstFlower() const;
  Task<> LeikaTap2Magic() const;
  Task<> LeikaTap3Magic() const;
  // Points at a bowl until it is tapped, and then sends for the watering can.
  Task<> Water(Node& hintPosition, Task<> tap) const;
  Task<> WalkToFlowers() const;
  void CopyMaterials() const;

  const FoxFlowersConfig& _config;
  FoxCharacter& _fox;
  FlowerCharacter& _flower;
};

class FoxFlowersGame : public StoryGameOf<FoxFlowersConfig, FoxFlowersStory> {
 public:
  FoxFlowersGame() : StoryGameOf("Fox and Flower", RootLists::ParallaxFirst) {}
};

}  // namespace Tintwork
