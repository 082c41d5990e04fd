/*
 * Runs the background music and lets a jingle replace it when a level is completed.
 * PlayLevelCompleted fades the music to silence, the end of that fade restarts the jingle and runs
 * the caller's effect, and the end of the jingle fades the music back in. The handler for the last
 * step is connected at start, and _musicVolume carries the volume from one fade to the other.
 */
#include "maths/audio/music_controller.h"

#include "engine/audio/mixer.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"

namespace Vyx::Arithmetic {

void MusicController::Describe(Type<MusicController>& type) {
  type.Field("_musicPlaylistController", &MusicController::_musicPlaylistController)
      .Field("_levelCompletedPlaylistController", &MusicController::_levelCompletedPlaylistController)
      .Field("_musicFadeOut", &MusicController::_musicFadeOut)
      .Field("_levelCompletedFadeTime", &MusicController::_levelCompletedFadeTime)
      .Field("_musicFadeIn", &MusicController::_musicFadeIn);
}

const std::map<int, std::string>& MusicController::SounDictionary() {
  static const std::map<int, std::string> keys{{1, "One"}, {2, "Two"},   {3, "Three"}, {4, "Four"}, {5, "Five"},
                                               {6, "Six"}, {7, "Seven"}, {8, "Eight"}, {9, "Nine"}, {10, "Ten"}};
  return keys;
}

void MusicController::StopAllSound() { Use<Mixer>().StopEverything(); }

void MusicController::OnStart() {
  StartIntroPlaylist();
  InitiateLevelCompletedPlaylist();
}

void MusicController::StartIntroPlaylist() {
  Day = true;
  _musicPlaylistController->PlayClip(DAY_INTRO);
  _musicPlaylistController->QueueClip(Day ? DAY_THEME : NIGHT_THEME);
}

void MusicController::InitiateLevelCompletedPlaylist() {
  _levelCompletedPlaylistController->songEnded.Connect(*this,
                                                       [this](const std::string&) { OnLevelCompletedSongEnded(); });
  _levelCompletedPlaylistController->SetCrossFade(_levelCompletedFadeTime);
}

void MusicController::PlayLevelCompleted(std::function<void()> particleEffect) {
  if (!IsMusicOn()) return particleEffect();
  // Must be read before the music is turned down, as the fade back in ends at this value.
  _musicVolume = _musicPlaylistController->Volume();
  // A fade of 0.1 seconds or less is skipped: the volume drops to 0 and the jingle starts within
  // this call.
  if (_musicFadeOut <= 0.1f) {
    _musicPlaylistController->SetVolume(0);
    return OnMusicFadeOutEnded(particleEffect);
  }
  // The closure owns the effect, since it runs after this call's parameter is gone.
  _musicPlaylistController->FadeTo(0, _musicFadeOut,
                                   [this, effect = std::move(particleEffect)] { OnMusicFadeOutEnded(effect); });
}

void MusicController::OnMusicFadeOutEnded(const std::function<void()>& finishaction) const {
  _levelCompletedPlaylistController->Restart();
  finishaction();
}

void MusicController::OnLevelCompletedSongEnded() { _musicPlaylistController->FadeTo(_musicVolume, _musicFadeIn); }

void MusicController::ChangeDayNightTheme(bool day) {
  _musicPlaylistController->SetCrossFade(DAY_NIGHT_CROSS_FADE_TIME);
  _musicPlaylistController->ClearQueue();
  _musicPlaylistController->PlayClip(day ? DAY_THEME : NIGHT_THEME);
  // With a cross-fade of 3 seconds this runs after 6, when the change of theme is over, so later
  // clips start without a blend.
  Start(*this, After(2 * DAY_NIGHT_CROSS_FADE_TIME, [this] { _musicPlaylistController->SetCrossFade(0); }));
}

}  // namespace Vyx::Arithmetic
