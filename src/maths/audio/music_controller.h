// The music: an intro, the themes of day and night, and the jingle of a completed level. It also keeps the counters of
// the counting voice.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/audio/playlist_controller.h"
#include "maths/names.h"
#include "maths/toolkit/audio_buttons.h"

namespace Vyx::Arithmetic {

class MusicController : public AudioSwitches {
 public:
  static constexpr float DAY_NIGHT_CROSS_FADE_TIME = 3;
  static constexpr auto DAY_THEME = "MainThemeDay";
  static constexpr auto NIGHT_THEME = "MainThemeNight";
  static constexpr auto DAY_INTRO = "MainThemeStart";

  // What is said next for an animal on the ground, and for one counted on the pan.
  static inline int CurentStateCount = 1;
  static inline int CurentScaleStateCount = 1;

  static void Describe(Type<MusicController>& type);
  // The text keys of the number words. Their texts name sound groups.
  static const std::map<int, std::string>& SounDictionary();
  static void StopAllSound();

  void StartIntroPlaylist();
  void InitiateLevelCompletedPlaylist();
  // The effect runs when the jingle starts, or at once with the music off.
  void PlayLevelCompleted(std::function<void()> particleEffect);
  void ChangeDayNightTheme(bool day);

  bool Day = true;

 protected:
  void OnStart() override;

 private:
  void OnMusicFadeOutEnded(const std::function<void()>& finishaction) const;
  void OnLevelCompletedSongEnded();

  Ref<PlaylistController> _musicPlaylistController;
  Ref<PlaylistController> _levelCompletedPlaylistController;
  float _musicFadeOut = 1;
  float _levelCompletedFadeTime = 1;
  float _musicFadeIn = 1;
  float _musicVolume = 1;
};

}  // namespace Vyx::Arithmetic
