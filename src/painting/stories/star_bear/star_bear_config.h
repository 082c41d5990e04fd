// The settings of the scene "StarBear".
#pragma once

#include "painting/screens/hint.h"
#include "painting/stories/star_bear/characters.h"
#include "painting/stories/star_bear/starting_ground.h"
#include "painting/stories/story_config.h"

namespace Tintwork {

class StarBearConfig : public StoryConfig {
 public:
  static void Describe(Type<StarBearConfig>& type);

  StarBearConfig();

  Ref<Tintwork::BearCharacter> BearCharacter;
  Ref<Tintwork::RocketCharacter> RocketCharacter;
  Ref<Tintwork::StartingGround> StartingGround;
  Ref<StarBearHint> Hint;
  std::vector<Ref<SkeletonRenderer>> Bears, Rockets;  // the copies in the comics and on the stamps
  std::string BearStampFileName = "/stamps/bear.png";
  std::string RocketStampFileName = "/stamps/rocket.png";

  // The launch takes presses in this many short windows of time. A long window without a press starts the count again.
  int ClickToLaunch = 4;
  float IntervalBetweenRocketClicks = 0.5f;
  float RocketClickResetInterval = 3;

  // The states that begin its stages.
  std::string ShowPolygonState = "ShowPolygon";
  std::string HandTookState = "HandUp";  // of the hand's own animator
  std::string TailPaintedState = "TailPainted", TailTakeState = "tale_take";
  std::string AssPaintedState = "AssPainted", AssTakeState = "ass_take";
  std::string BodyPaintedState = "BodyPainted", BodyTakeState = "body_take";
  std::string RocketInSpaceState = "RocketFullyLaunched";
  std::string FinishPageStage = "FinishPage";

  // The states that have a sound.
  std::string VazozHeadAppear = "appear", VazozBodyAppear = "body_on", VazozHandAppear = "hand_on",
              VazozLegAppear = "leg_on";
  std::string VazozPainted = "head_on", RocketStart = "head_on";
  std::string RocketStage1Set = "head_on", RocketStage1Finish = "head_on";
  std::string RocketStage2Set = "head_on", RocketStage2Finish = "head_on";
  std::string RocketStage3Set = "head_on", RocketStage3Finish = "head_on";

 protected:
  std::vector<Ref<GenericCharacter>> Characters() const override { return {BearCharacter, RocketCharacter}; }
};

}  // namespace Tintwork
