/*
 * Runs a story as a set of tasks side by side: the sounds, the statistics and the story's own
 * steps. The sound and statistic tasks each sleep until the environment's animator enters or
 * leaves a state, so the steps need not know of them. The steps move the animator on with triggers
 * and wait for its states in turn. The closing steps delay, show the comics while the photo is
 * taken, and then hand out the stamps and load the menu.
 */
#include "painting/stories/story.h"

#include "engine/core/waits.h"
#include "launcher/shell/stat_sender.h"
#include "painting/model/config_asset.h"
#include "painting/model/constants.h"
#include "painting/model/pools.h"
#include "painting/screens/loader.h"
#include "painting/screens/sound_manager.h"
#include "painting/story_engine/story_utility.h"
#include "painting/systems/brush_utility.h"

namespace Tintwork {

Task<> Story::Play() {
  std::vector<Task<>> parts;
  // Each cue is taken by value, so its coroutine keeps a copy of its own after this temporary list
  // is gone.
  for (const StateSound& cue : SoundsOnStates()) parts.push_back(PlaySoundOnEnter(cue));
  parts.push_back(PlaySoundOnEnter({_frame.FlashState, "finalPagePhoto"}));
  parts.push_back(PlaySoundOnEnter({_frame.ShowPageState, "finalPageFly"}));

  const StoryStatConfig& stats = _frame.StatConfig;
  parts.push_back(SendStatOnExit(stats.HeadCompleted, StoryStatConfig::StatHeadCompleted));
  parts.push_back(SendStatOnExit(stats.BodyCompleted, StoryStatConfig::StatBodyCompleted));
  parts.push_back(SendStatOnExit(stats.HandCompleted, StoryStatConfig::StatHandCompleted));
  parts.push_back(SendStatOnExit(stats.LegCompleted, StoryStatConfig::StatLegCompleted));
  parts.push_back(SendStatOnExit(stats.TailCompleted, StoryStatConfig::StatTailCompleted));

  parts.push_back(Steps());
  return All(std::move(parts));
}

Task<> Story::AnimateEnter(std::string stateName) const {
  return StoryUtility::WaitAnimationEnter(Environment(), std::move(stateName));
}

Task<> Story::AnimateExit(std::string stateName) const {
  return StoryUtility::WaitAnimationExit(Environment(), std::move(stateName));
}

void Story::CompleteStage() const { Environment().SetTrigger(AnimatorConstants::StageCompleted); }

Task<> Story::PlaySoundOnEnter(StateSound cue) const {
  co_await AnimateEnter(cue.state);
  if (cue.delay > 0) co_await Seconds(cue.delay);
  SoundManager::Play(cue.sound);
}

Task<> Story::SendStatOnExit(std::string stateName, std::string partId) const {
  // An empty name means that the story has no such part, so the task ends at once and no event is
  // sent.
  if (stateName.empty()) co_return;
  co_await AnimateExit(stateName);
  Tovalinka::StatSender::SendEvent(PainStatsFactory::CreateCharEvent(_charId, partId));
}

Task<> Story::Paint(const GenericCharacter& character) const { return StoryUtility::WaitToPaint(character.Entity()); }

void Story::SavePicture(const SkeletonRenderer& skeleton, const std::string& file, size_t page) const {
  const auto paints = StoryUtility::PaintTextures(skeleton);
  // A page past the last paint passes null instead of reading outside the vector: with one paint,
  // page 0 gives its texture and page 1 gives null.
  BrushUtility::SaveRenderTexture(page < paints.size() ? paints[page].get() : nullptr, file);
}

Task<> Story::DelayBeforeFinal() const {
  // From here the way back waits for the end, so that the pictures and stamps that the child has earned are kept.
  Pools::sharedInstance().painting.SetFlag<FinaleComponent>(true);
  co_await Seconds(_frame.DelayBeforeFinalPage);
  CompleteStage();
}

Task<> Story::PlayFinalPageShow() const {
  // A "Next" still pending from an earlier stage is cleared, so that the page turns on the trigger
  // set after the show.
  Environment().ResetTrigger(AnimatorConstants::NextKey);
  co_await ShowFinalPage();
  Environment().SetTrigger(AnimatorConstants::NextKey);
}

Task<> Story::ShowFinalPage() const {
  // The photo waits for a state of its own, so it has to run beside the comics and not after them.
  return All(ComicsSequencer::PlayAnimation(_frame.ComicsPages), TakeFinalPhoto());
}

// The photo leaves the main camera disabled, and the comics cover the screen from then on.
Task<> Story::TakeFinalPhoto() const {
  co_await AnimateEnter(_frame.ShowPageState);
  // The width and height follow from the configured texture height. The shot is given to the page
  // before the comics are switched on, so they never appear without it.
  const IVec2 size = _frame.FinalPage->PhotoSize(Pools::sharedInstance().Config().FinalPageTextureHeight);
  _frame.FinalPage->SetPhoto(StoryUtility::MakeScreenShot(*_frame.EnvironmentController->MainCamera, size.x, size.y));
  _frame.ComicsUi->GetNode().SetActive(true);
}

Task<> Story::End() const {
  co_await AnimateEnter(_frame.FinalStateName);
  std::vector<std::shared_ptr<Texture>> icons;
  icons.reserve(_frame.UnlockStickerInfo.Stamps.size());
  // The stamps are made one after another, which keeps the icons in the order of the list.
  for (const auto& stamp : _frame.UnlockStickerInfo.Stamps) icons.push_back(co_await stamp->MakeStamp());
  // These two levels send the end event before the unlock, the others after it. Unlock runs
  // exactly once either way.
  const bool reportsFirst = _level == StatLevels::FoxFlower || _level == StatLevels::TuchaNewYear;
  if (!reportsFirst) _frame.UnlockStickerInfo.Unlock();
  Tovalinka::StatSender::SendEvent(PainStatsFactory::CreateLevelEndEvent(_level));
  if (reportsFirst) _frame.UnlockStickerInfo.Unlock();
  StoryUtility::LoadMenuWithComics(*Loader::Registered(), *_frame.ComicsUi, _frame.FinalPhotoSaveName,
                                   std::move(icons));
}

}  // namespace Tintwork
