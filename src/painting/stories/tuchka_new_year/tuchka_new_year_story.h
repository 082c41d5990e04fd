// The child paints a little cloud, a fir tree and its ornaments. The fir dances, and the cloud gets a cap and a
// present.
#pragma once

#include "painting/stories/story_game.h"
#include "painting/stories/tuchka_new_year/tuchka_new_year_config.h"

namespace Tintwork {

class TuchkaNewYearStory : public Story {
 public:
  explicit TuchkaNewYearStory(const TuchkaNewYearConfig& config)
      : Story(config, StatLevels::TuchaNewYear, CharacterNames::Tuchka), _config(config) {}

 private:
  Task<> Steps() override;
  std::vector<StateSound> SoundsOnStates() const override;

  Task<> PaintTuchka() const;
  Task<> PaintFir() const;
  Task<> ShowMagic() const;
  Task<> PoseForPhoto() const;
  void CopyMaterials() const;

  const TuchkaNewYearConfig& _config;
};

class TuchkaNewYearGame : public StoryGameOf<TuchkaNewYearConfig, TuchkaNewYearStory> {
 public:
  TuchkaNewYearGame() : StoryGameOf("Tuchka and New Year") {}
};

}  // namespace Tintwork
