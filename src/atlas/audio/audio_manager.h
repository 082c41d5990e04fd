// The one source that plays the atlas's effects and voices. Its node carries the AudioSource.
#pragma once

#include <string>

#include "atlas/names.h"
#include "engine/audio/audio_source.h"

namespace Atlas {

enum class ESoundType { NONE, HIGH, MEDIUM, LOW, WATER, WATERHIGH, GAME };

class AudioManager : public Component {
 public:
  static void Describe(Type<AudioManager>& type);

  // Over whatever already plays, and only while effect sounds are allowed.
  static void PlayNewSfx(const std::shared_ptr<AudioClip>& clip);
  static void StopPlay();

  // Clips by name, from the folders below "Sounds". A missing one is silent.
  void PlaySfx(std::string_view soundName, ESoundType soundType);
  void PlayUiSfx(std::string_view soundName);
  void PlayEnvSfx(std::string_view soundName);
  // Empty for a type without a folder.
  static std::string_view GetTypedPath(ESoundType type);

  static inline Ref<AudioSource> AudioSrc;

 protected:
  void OnCreate() override { AudioSrc = Require<AudioSource>(); }

 private:
  static constexpr const char* _path = "Sounds\\";
  static constexpr const char* _nonTypedPath = "Animals\\";
  static constexpr const char* _typedPath = "Game\\";
  static constexpr const char* _uiPath = "UI\\";
  static constexpr const char* _envPath = "Environment\\";

  static void PlayResource(std::string_view folder, std::string_view name);
};

}  // namespace Atlas
