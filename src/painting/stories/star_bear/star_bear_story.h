// The child paints a bear, and then a rocket in three parts, each brought at the press of a button. The bear climbs in,
// and the child taps the engine alight.
#pragma once

#include "painting/stories/star_bear/star_bear_config.h"
#include "painting/stories/story_game.h"

namespace Tintwork {

class StarBearStory : public Story {
 public:
  explicit StarBearStory(const StarBearConfig& config);

 private:
  Task<> Steps() override;
  std::vector<StateSound> SoundsOnStates() const override;

  Task<> PaintBear() const;
  Task<> ShowHint() const;
  Task<> PushButton() const;
  // The rocket is painted in one go, which lasts from its tail's arrival until its body is done.
  Task<> PaintRocketTail() const;
  Task<> PaintRocketAss() const;
  Task<> PaintRocketBody() const;
  Task<> BringPart() const;
  // The hand lets go once the part is painted.
  Task<> FitPart(std::string paintedState, std::string takeState) const;
  Task<> EndRocketPainting() const;
  Task<> WaitHand(std::string handTake) const;
  Task<> PutBearToRocket() const { return _bear.WalkToRocket(_rocket.GetNode().Position()); }
  void PaintRocketFlame() const;
  Task<> LaunchRocket();
  Task<> CountTapWindows();
  Task<> ResetWhenLeftAlone();
  // Whether the rocket was pressed in that time.
  Task<bool> WatchPresses(float seconds) const;
  Task<> WatchFly() const;
  Task<> FinishPage() const;
  void CopyMaterials() const;

  const StarBearConfig& _config;
  BearCharacter& _bear;
  RocketCharacter& _rocket;
  StartingGround& _ground;
  int _rocketClickCount = 0;
};

class StarBearGame : public StoryGameOf<StarBearConfig, StarBearStory> {
 public:
  StarBearGame() : StoryGameOf("Star Bear", RootLists::ParallaxFirst) {}
};

}  // namespace Tintwork
