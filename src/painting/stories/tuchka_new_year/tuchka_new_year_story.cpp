/*
 * Plays the scene in stages: the cloud, the fir, the magic, and then the closing steps of the
 * frame. Each stage ends when a character is painted or the environment's animator enters a state,
 * and the stages are awaited in turn. The painted skeletons are the source for the saved pictures
 * and for the copies in the comics.
 */
#include "painting/stories/tuchka_new_year/tuchka_new_year_story.h"

#include "engine/core/waits.h"
#include "painting/systems/painting_utility.h"

namespace Tintwork {

Task<> TuchkaNewYearStory::Steps() {
  co_await PaintTuchka();
  co_await PaintFir();
  co_await ShowMagic();
  co_await DelayBeforeFinal();
  CopyMaterials();
  // The pose waits for its own state while the show goes on. Awaited after the show, it would come
  // only once the photo had been taken.
  co_await All(PlayFinalPageShow(), PoseForPhoto());
  co_await End();
}

std::vector<Story::StateSound> TuchkaNewYearStory::SoundsOnStates() const {
  // The two balls and the star share one sound as they appear. Only the balls have a sound for
  // being applied.
  return {{_config.TuchaAppear, "tuchaAppear"},  {_config.TuchaBody, "tuchaBody"},
          {_config.TuchaHand, "tuchaHand"},      {_config.TuchaLeg, "tuchaLeg"},
          {_config.TuchaFinish, "tuchaFinish"},  {_config.ElkaAppear, "elkaAppear"},
          {_config.ElkaFinish, "elkaFinish"},    {_config.BallOneAppear, "ballAppear"},
          {_config.BallTwoAppear, "ballAppear"}, {_config.StarAppear, "ballAppear"},
          {_config.BallOneApply, "ballApply"},   {_config.BallTwoApply, "ballApply"},
          {_config.ElkaDance, "elkaDance"},      {_config.TuchaHat, "tuchaHat"},
          {_config.GiftAction, "giftAction"},    {_config.TuchaStoryComplete, "tuchaStoryComplete"}};
}

Task<> TuchkaNewYearStory::PaintTuchka() const {
  co_await Paint(*_config.Tuchka);
  SavePicture(*_config.Tuchka->Skeleton, _config.TuchkaStampTextureName);
  // The picture is already saved by now. The cloud starts to idle only when the scene turns to the
  // fir.
  co_await AnimateEnter(_config.FocusFir);
  _config.Tuchka->StartIdle();
}

Task<> TuchkaNewYearStory::PaintFir() const {
  co_await Paint(*_config.Fir);
  // Page 0 holds the tree and page 1 the ornaments, so one painted skeleton gives two files.
  SavePicture(*_config.Fir->Skeleton, _config.FirStampTextureName, 0);
  SavePicture(*_config.Fir->Skeleton, _config.FirStampTextureName2, 1);
}

Task<> TuchkaNewYearStory::ShowMagic() const {
  co_await AnimateEnter(_config.FinishFirState);
  _config.Tuchka->OdetShapochka();
}

Task<> TuchkaNewYearStory::PoseForPhoto() const {
  co_await AnimateEnter(_config.FinalFrameState);
  _config.Tuchka->SetFinalFrame();
}

void TuchkaNewYearStory::CopyMaterials() const {
  PaintingUtility::CopyCustomMaterials(*_config.Tuchka->Skeleton, _config.Tuchkas);
  PaintingUtility::CopyCustomMaterials(*_config.Fir->Skeleton, _config.Firs);
}

}  // namespace Tintwork
