/*
 * Plays clips through one static source, which is set when the component is created. The calls
 * that take a name join a folder and that name into a resource path and play what loads from it;
 * the others work on the source directly and need it to exist already.
 */
#include "atlas/audio/audio_manager.h"

#include "atlas/audio/settings_helper.h"
#include "engine/core/type.h"

namespace Atlas {

void AudioManager::PlayResource(std::string_view folder, std::string_view name) {
  if (!AudioSrc) return;
  if (const auto clip = TryLoad<AudioClip>(_path + std::string(folder) + std::string(name))) {
    AudioSrc->Play(clip);
  }
}

void AudioManager::Describe(Type<AudioManager>& type) {
  type.Method("PlayUiSfx", &AudioManager::PlayUiSfx).Method("PlayEnvSfx", &AudioManager::PlayEnvSfx);
}

void AudioManager::PlayNewSfx(const std::shared_ptr<AudioClip>& clip) {
  if (SettingsHelper::SfxAllowed) AudioSrc->Play(clip);
}

void AudioManager::StopPlay() { AudioSrc->Stop(); }

// NONE has a folder of its own here, though GetTypedPath gives nothing for it. For example, "Roar"
// is looked up as Sounds\Animals\Roar with NONE, and as Sounds\Game\Low\Roar with LOW.
void AudioManager::PlaySfx(std::string_view soundName, ESoundType soundType) {
  PlayResource(soundType == ESoundType::NONE ? _nonTypedPath : GetTypedPath(soundType), soundName);
}

void AudioManager::PlayUiSfx(std::string_view soundName) { PlayResource(_uiPath, soundName); }

void AudioManager::PlayEnvSfx(std::string_view soundName) { PlayResource(_envPath, soundName); }

std::string_view AudioManager::GetTypedPath(ESoundType type) {
  switch (type) {
    case ESoundType::HIGH:
      return "Game\\High\\";
    case ESoundType::MEDIUM:
      return "Game\\Medium\\";
    case ESoundType::LOW:
      return "Game\\Low\\";
    case ESoundType::WATER:
      return "Game\\Water\\";
    case ESoundType::WATERHIGH:
      return "Game\\Waterhigh\\";
    case ESoundType::GAME:
      return _typedPath;
    default:
      return {};
  }
}

}  // namespace Atlas
