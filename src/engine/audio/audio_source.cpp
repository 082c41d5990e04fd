/*
 * Remembers the voices it has started so that stopping and volume changes can reach them, while
 * the Mixer advances them and notices their end.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/core/type.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) { type.Field("volume", &AudioSource::_volume); }

std::shared_ptr<Voice> AudioSource::Play(std::shared_ptr<AudioClip> clip) {
  // Ended voices are cleared out here, at the next play, so the list does not grow with every
  // sound ever played.
  std::erase_if(_voices, [](const auto& voice) { return !voice->IsPlaying(); });
  const auto voice = _voices.emplace_back(std::make_shared<Voice>());
  if (clip) voice->name = clip->Name();
  voice->clip = std::move(clip);
  voice->volume = _volume;
  return Use<Mixer>().Start(voice);
}

void AudioSource::Stop() {
  for (const auto& voice : std::exchange(_voices, {})) voice->Stop();
}

bool AudioSource::IsPlaying() const { return std::ranges::any_of(_voices, &Voice::IsPlaying); }

void AudioSource::SetVolume(float volume) {
  _volume = volume;
  for (const auto& voice : _voices) voice->volume = volume;
}

}  // namespace engine
