/*
 * Publishes the bear scene's settings by name, along with those of StoryConfig, and sets two
 * inherited defaults. The fields fall into the scene's objects, the timing of the launch, the
 * states that begin stages and the states that have a sound. StarBearStory takes its waits, sounds
 * and launch rules from here.
 */
#include "painting/stories/star_bear/star_bear_config.h"

#include "engine/core/type.h"

namespace Tintwork {

// BearCharacter, RocketCharacter and StartingGround each name both a type and a member; after
// StarBearConfig:: they mean the member. The eight sound states from VazozPainted to
// RocketStage3Finish all begin as "head_on", so a scene that wants them apart sets each by its
// name here. With the defaults of 4 for ClickToLaunch and 0.5 for IntervalBetweenRocketClicks, a
// launch takes at least two seconds.
void StarBearConfig::Describe(Type<StarBearConfig>& type) {
  type.Base<StoryConfig>()
      .Field("BearCharacter", &StarBearConfig::BearCharacter)
      .Field("RocketCharacter", &StarBearConfig::RocketCharacter)
      .Field("StartingGround", &StarBearConfig::StartingGround)
      .Field("Hint", &StarBearConfig::Hint)
      .Field("Bears", &StarBearConfig::Bears)
      .Field("Rockets", &StarBearConfig::Rockets)
      .Field("BearStampFileName", &StarBearConfig::BearStampFileName)
      .Field("RocketStampFileName", &StarBearConfig::RocketStampFileName)
      .Field("ClickToLaunch", &StarBearConfig::ClickToLaunch)
      .Field("IntervalBetweenRocketClicks", &StarBearConfig::IntervalBetweenRocketClicks)
      .Field("RocketClickResetInterval", &StarBearConfig::RocketClickResetInterval)
      .Field("ShowPolygonState", &StarBearConfig::ShowPolygonState)
      .Field("HandTookState", &StarBearConfig::HandTookState)
      .Field("TailPaintedState", &StarBearConfig::TailPaintedState)
      .Field("TailTakeState", &StarBearConfig::TailTakeState)
      .Field("AssPaintedState", &StarBearConfig::AssPaintedState)
      .Field("AssTakeState", &StarBearConfig::AssTakeState)
      .Field("BodyPaintedState", &StarBearConfig::BodyPaintedState)
      .Field("BodyTakeState", &StarBearConfig::BodyTakeState)
      .Field("RocketInSpaceState", &StarBearConfig::RocketInSpaceState)
      .Field("FinishPageStage", &StarBearConfig::FinishPageStage)
      .Field("VazozHeadAppear", &StarBearConfig::VazozHeadAppear)
      .Field("VazozBodyAppear", &StarBearConfig::VazozBodyAppear)
      .Field("VazozHandAppear", &StarBearConfig::VazozHandAppear)
      .Field("VazozLegAppear", &StarBearConfig::VazozLegAppear)
      .Field("VazozPainted", &StarBearConfig::VazozPainted)
      .Field("RocketStart", &StarBearConfig::RocketStart)
      .Field("RocketStage1Set", &StarBearConfig::RocketStage1Set)
      .Field("RocketStage1Finish", &StarBearConfig::RocketStage1Finish)
      .Field("RocketStage2Set", &StarBearConfig::RocketStage2Set)
      .Field("RocketStage2Finish", &StarBearConfig::RocketStage2Finish)
      .Field("RocketStage3Set", &StarBearConfig::RocketStage3Set)
      .Field("RocketStage3Finish", &StarBearConfig::RocketStage3Finish);
}

StarBearConfig::StarBearConfig() {
  // Assigned in the body because both members are inherited; the base's own values are already in
  // place and are replaced here.
  DelayBeforeFinalPage = 1;
  FinalStateName = AnimatorConstants::EndState;
}

}  // namespace Tintwork
