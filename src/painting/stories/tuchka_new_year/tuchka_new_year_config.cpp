/*
 * Binds the scene's characters, their copies, the stamp files and the state names to fields, and
 * replaces three defaults of the base config. The states that have a sound get no default in the
 * class, so they stay empty until they are set through these fields.
 */
#include "painting/stories/tuchka_new_year/tuchka_new_year_config.h"

#include "engine/core/type.h"

namespace Tintwork {

void TuchkaNewYearConfig::Describe(Type<TuchkaNewYearConfig>& type) {
  type.Base<StoryConfig>()
      .Field("Tuchka", &TuchkaNewYearConfig::Tuchka)
      .Field("Fir", &TuchkaNewYearConfig::Fir)
      .Field("Tuchkas", &TuchkaNewYearConfig::Tuchkas)
      .Field("Firs", &TuchkaNewYearConfig::Firs)
      .Field("TuchkaStampTextureName", &TuchkaNewYearConfig::TuchkaStampTextureName)
      .Field("FirStampTextureName", &TuchkaNewYearConfig::FirStampTextureName)
      .Field("FirStampTextureName2", &TuchkaNewYearConfig::FirStampTextureName2)
      .Field("FocusFir", &TuchkaNewYearConfig::FocusFir)
      .Field("FinishFirState", &TuchkaNewYearConfig::FinishFirState)
      .Field("FinalFrameState", &TuchkaNewYearConfig::FinalFrameState)
      .Field("TuchaAppear", &TuchkaNewYearConfig::TuchaAppear)
      .Field("TuchaBody", &TuchkaNewYearConfig::TuchaBody)
      .Field("TuchaHand", &TuchkaNewYearConfig::TuchaHand)
      .Field("TuchaLeg", &TuchkaNewYearConfig::TuchaLeg)
      .Field("TuchaFinish", &TuchkaNewYearConfig::TuchaFinish)
      .Field("ElkaAppear", &TuchkaNewYearConfig::ElkaAppear)
      .Field("ElkaFinish", &TuchkaNewYearConfig::ElkaFinish)
      .Field("BallOneAppear", &TuchkaNewYearConfig::BallOneAppear)
      .Field("BallTwoAppear", &TuchkaNewYearConfig::BallTwoAppear)
      .Field("StarAppear", &TuchkaNewYearConfig::StarAppear)
      .Field("BallOneApply", &TuchkaNewYearConfig::BallOneApply)
      .Field("BallTwoApply", &TuchkaNewYearConfig::BallTwoApply)
      .Field("ElkaDance", &TuchkaNewYearConfig::ElkaDance)
      .Field("TuchaHat", &TuchkaNewYearConfig::TuchaHat)
      .Field("GiftAction", &TuchkaNewYearConfig::GiftAction)
      .Field("TuchaStoryComplete", &TuchkaNewYearConfig::TuchaStoryComplete);
}

// The base constructor has already set its own defaults, and inherited fields cannot stand in an
// initializer list, so they are assigned in the body. FlashState is left at "Flash".
TuchkaNewYearConfig::TuchkaNewYearConfig() {
  // DelayBeforeFinal waits half a second here instead of three.
  DelayBeforeFinalPage = 0.5f;
  // Two tasks wait for this state, the one that plays "finalPageFly" and the one that takes the
  // photo, so both move with this name.
  ShowPageState = "FlyPage";
  FinalStateName = AnimatorConstants::EndState;
}

}  // namespace Tintwork
