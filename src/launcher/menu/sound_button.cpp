/*
 * Plays the click in one of two ways: through the mixer, by the sound's name, in the launcher's
 * scene, and elsewhere as a clip loaded for an audio source found there.
 */
#include "launcher/menu/sound_button.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/assets.h"
#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "launcher/shell/tovalinka_shared.h"

namespace Tovalinka {

void SoundExtension::Play(Sound sound) {
  // None stands for silence, so its name is not sent to the mixer.
  if (sound != Sound::None) Use<Mixer>().Play(EnumName(sound));
}

void SoundButton::Describe(Type<SoundButton>& type) { type.Method("PlaySound", &SoundButton::PlaySound); }

void SoundButton::PlaySound() const {
  if (Use<Scenes>().CurrentName() == kLauncherScene) return SoundExtension::Play(Sound::ButtonPush);
  const auto source = FindFirst<AudioSource>();
  if (!source) return;
  // If the clip cannot be loaded, the click stays silent.
  if (auto clip = TryLoad<AudioClip>(R"(Sounds\Ui\ButtonPush)")) source->Play(std::move(clip));
}

}  // namespace Tovalinka
