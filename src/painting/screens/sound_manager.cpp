/*
 * Forwards to the mixer, turning the callers' "enabled" into the "muted" that it stores.
 */
#include "painting/screens/sound_manager.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "painting/names.h"

namespace Tintwork::SoundManager {

void Play(std::string_view sound) {
  // Checked before the mixer is used, so without an AudioMixer a call ends in a warning and
  // nothing is stopped or played.
  if (!AudioMixer::Exists()) return LogWarning("Without the audio mixer there is no sound");
  Use<Mixer>().Stop(sound);
  Use<Mixer>().Play(sound);
}

bool IsMusicOn() { return Use<Mixer>().IsMusicOn(); }

void ChangeMusicSettings(bool enabled) { Use<Mixer>().StoreMusicMuted(!enabled); }

bool IsSoundOn() { return Use<Mixer>().IsSoundOn(); }

void ChangeSoundSetting(bool enabled) { Use<Mixer>().StoreSoundMuted(!enabled); }

}  // namespace Tintwork::SoundManager
