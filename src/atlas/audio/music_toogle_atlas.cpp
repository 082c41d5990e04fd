/*
 * Runs the narrator as one cancellable task that waits out the greeting if asked to, lowers the
 * music, plays the description in the current language and sets the button's icon to match.
 * Stopping cancels that task and restores the music.
 */
#include "atlas/audio/music_toogle_atlas.h"

#include "atlas/audio/audio_manager.h"
#include "atlas/audio/music.h"
#include "atlas/audio/settings_helper.h"
#include "atlas/language.h"
#include "atlas/minigames/minigames.h"
#include "atlas/startup/ui.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/ui/ui_image.h"

namespace Atlas {

void MusicToogleAtlas::Describe(Type<MusicToogleAtlas>& type) {
  type.Field("DictorButton", &MusicToogleAtlas::DictorButton)
      .Field("PlaySprite", &MusicToogleAtlas::PlaySprite)
      .Field("StopSprite", &MusicToogleAtlas::StopSprite)
      .Method("SwitchDictor", &MusicToogleAtlas::SwitchDictor);
}

void MusicToogleAtlas::StartPlayback(bool delayed) {
  // A call while the task runs changes nothing, so the description neither restarts nor overlaps
  // itself.
  if (!Talking.IsRunning() && SettingsHelper::SfxAllowed) Talking = Start(*this, Speak(delayed));
}

// When delayed, the button is hidden and input blocked for exactly the length of the animal's tap
// sound, so a greeting of two seconds puts the description off by two.
Task<> MusicToogleAtlas::Speak(bool delayed) {
  if (delayed) {
    SetVisible(false);
    const float greeting = Animal::ActiveVal->Audiorecords[Animal::kTapSound]->Length();
    Minigames::Instance->BlockInput(greeting);
    co_await Seconds(greeting);
  }
  const auto description =
      Animal::ActiveVal->Audiorecords[IsEnglish() ? Animal::kDescriptionEnglish : Animal::kDescriptionRussian];
  SetVisible(true);
  LowerMusic(0.1f);
  AudioManager::StopPlay();
  AudioManager::PlayNewSfx(description);
  SetSpeaking(true);
  co_await Seconds(description->Length());
  SetSpeaking(false);  // the music stays low for as long as the child is with this animal
}

// The flag must be read before SetSpeaking clears it. It is still false during a delayed start, so
// stopping then leaves the greeting to finish.
void MusicToogleAtlas::StopPlayback(bool feedback) {
  Talking.Cancel();
  RestoreMusic();
  if (DictorSpeaks) AudioManager::StopPlay();
  SetSpeaking(false);
  if (feedback) UI::TryPlayFX("ui", "DictorMute");
}

void MusicToogleAtlas::SwitchDictor() {
  if (DictorSpeaks) {
    StopPlayback(true);
  } else {
    StartPlayback(false);
  }
}

void MusicToogleAtlas::SetVisible(bool visible) const {
  DictorButton->Require<UiImage>().color = Color::White().WithAlpha(visible ? 1 : 0);
  DictorButton->Child(0).SetActive(visible);
}

// The icon shows what a press will do, not what is happening now.
void MusicToogleAtlas::SetSpeaking(bool speaking) {
  DictorSpeaks = speaking;
  DictorButton->Child(0).Require<UiImage>().sprite = speaking ? StopSprite : PlaySprite;
}

}  // namespace Atlas
