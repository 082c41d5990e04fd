/*
 * Connects the settings buttons to the mixer. A click asks MusicController for the opposite of the
 * present state, and the button then reads the state back to choose its picture, so it shows what
 * the mixer reports and not what was asked for.
 */
#include "maths/toolkit/audio_buttons.h"

#include "engine/audio/mixer.h"
#include "engine/core/type.h"

namespace Vyx::Toolkit {

bool AudioSwitches::IsMusicOn() const { return Use<Mixer>().IsMusicOn(); }

bool AudioSwitches::IsSoundOn() const { return Use<Mixer>().IsSoundOn(); }

// The mixer stores muting, the reverse of the switch: on = true stores false.
void AudioSwitches::ChangeMusicSettings(bool on) { Use<Mixer>().StoreMusicMuted(!on); }

void AudioSwitches::ChangeSoundSetting(bool on) { Use<Mixer>().StoreSoundMuted(!on); }

void AudioButton::Describe(Type<AudioButton>& type) {
  type.Field("_onImage", &AudioButton::_onImage)
      .Field("_offImage", &AudioButton::_offImage)
      .Inject("MusicController", &AudioButton::MusicController);
}

void AudioButton::ShowImage(bool on) const {
  // Exactly one picture is active after this, and both nodes must be set.
  _onImage->SetActive(on);
  _offImage->SetActive(!on);
}

void ChangeSoundButton::Describe(Type<ChangeSoundButton>& type) {
  // Base brings in the pictures and the injected MusicController, which OnStart already needs.
  type.Base<AudioButton>().Method("ChangeSoundEnabling", &ChangeSoundButton::ChangeSoundEnabling);
}

void ChangeSoundButton::ChangeSoundEnabling() {
  MusicController->ChangeSoundSetting(!MusicController->IsSoundOn());
  UpdateSoundImage();
}

void ChangeMusicButton::Describe(Type<ChangeMusicButton>& type) {
  type.Base<AudioButton>().Method("ChangeMusicEnabling", &ChangeMusicButton::ChangeMusicEnabling);
}

void ChangeMusicButton::ChangeMusicEnabling() {
  MusicController->ChangeMusicSettings(!MusicController->IsMusicOn());
  UpdateMusicImage();
}

}  // namespace Vyx::Toolkit
