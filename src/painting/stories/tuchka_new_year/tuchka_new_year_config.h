// The settings of the scene "TuchkaNewYear".
#pragma once

#include "painting/stories/story_config.h"
#include "painting/stories/tuchka_new_year/characters.h"

namespace Tintwork {

class TuchkaNewYearConfig : public StoryConfig {
 public:
  static void Describe(Type<TuchkaNewYearConfig>& type);

  TuchkaNewYearConfig();

  Ref<TuchkaCharacter> Tuchka;
  Ref<FirCharacter> Fir;
  std::vector<Ref<SkeletonRenderer>> Tuchkas, Firs;  // the copies in the comics and on the stamps
  std::string TuchkaStampTextureName = "/stamps/tuchka.png";
  std::string FirStampTextureName = "/stamps/fir.png";
  std::string FirStampTextureName2 = "/stamps/fir2.png";  // its ornaments, which have an atlas page of their own

  // The states that begin its stages.
  std::string FocusFir = "FocusFir";
  std::string FinishFirState = "FinishFir";
  std::string FinalFrameState = "FinalFrame";

  // The states that have a sound.
  std::string TuchaAppear, TuchaBody, TuchaHand, TuchaLeg, TuchaFinish, ElkaAppear, ElkaFinish;
  std::string BallOneAppear, BallTwoAppear, StarAppear, BallOneApply, BallTwoApply;
  std::string ElkaDance, TuchaHat, GiftAction, TuchaStoryComplete;

 protected:
  std::vector<Ref<GenericCharacter>> Characters() const override { return {Tuchka, Fir}; }
};

}  // namespace Tintwork
