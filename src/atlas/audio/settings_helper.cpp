#include "atlas/audio/settings_helper.h"

#include "atlas/audio/audio_manager.h"
#include "atlas/map/map_controller.h"
#include "engine/audio/mixer.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/input/back_key.h"
#include "painting/screens/sound_manager.h"

namespace Atlas {

namespace SoundManager = Tintwork::SoundManager;

void SettingsHelper::Describe(Type<SettingsHelper>& type) {
  type.Field("Music", &SettingsHelper::Music)
      .Field("Sfx", &SettingsHelper::Sfx)
      .Method("SwitchMusic", &SettingsHelper::SwitchMusic)
      .Method("SwitchSound", &SettingsHelper::SwitchSound);
}

// While the panel is open, the back key closes it, as it closes the launcher's, and leaves the atlas only after that.
void SettingsHelper::OnCreate() {
  Instance = this;
  Use<BackKey>().Listen(*this, BackRank::Game, [this] { GetNode().SetActive(false); });
}

void SettingsHelper::OnEnable() {
  if (Music) Music->ShowOn(SoundManager::IsMusicOn());
  if (Sfx) Sfx->ShowOn(SoundManager::IsSoundOn());
  CurrentGestureDisabler = Start(*this, After(1, [this] {
    Gestures& gestures = MapController::Instance->GestureInput();
    SavedState = gestures.IsEnabled();
    gestures.SetEnabled(false);
  }));
}

// Only ever switches the gestures on. Had they been off, it was for an activity's end, which switches them on itself.
void SettingsHelper::OnDisable() {
  CurrentGestureDisabler.Cancel();
  if (std::exchange(SavedState, false)) MapController::Instance->GestureInput().SetEnabled(true);
}

void SettingsHelper::SwitchMusic() { SoundManager::ChangeMusicSettings(Music->IsOn()); }

void SettingsHelper::SwitchSound() { AllowSfx(Sfx->IsOn()); }

void SettingsHelper::VolumeFixer() {
  Use<Mixer>().StoreMusicVolume(1);
  SoundManager::ChangeMusicSettings(SoundManager::IsMusicOn());
  AllowSfx(SoundManager::IsSoundOn());
}

void SettingsHelper::AllowSfx(bool allowed) {
  AudioManager::AudioSrc->SetVolume(allowed ? 1 : 0);
  SoundManager::ChangeSoundSetting(allowed);
  SfxAllowed = allowed;
}

}  // namespace Atlas
