// What the mixer plays by name: one or more clips, its variations. Every clip is also a group of its own name.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/enum_table.h"

namespace engine {

enum class VariationMode {
  Normal,       // each play picks one variation
  LoopedChain,  // variations keep following each other until stopped
};

inline EnumTable<VariationMode> DescribeEnum(VariationMode) {
  return NamesFrom(VariationMode::Normal, {"Normal", "LoopedChain"});
}

class SoundGroup {
 public:
  // The document "name.sound": a clip's, or {clips, volume, loop, chainDelay}.
  static std::shared_ptr<SoundGroup> Load(Package& package, std::string_view name);

  // At random, but never the same one twice running.
  std::shared_ptr<AudioClip> PickVariation();
  bool HasLoopingVariation() const;
  const std::vector<std::shared_ptr<AudioClip>>& Variations() const { return _variations; }

  // A play keeps the mode and the delay that it started with.
  VariationMode mode = VariationMode::Normal;
  float chainDelay = 0.4f;  // seconds between the members of a chain
  float volume = 1;

 private:
  std::vector<std::shared_ptr<AudioClip>> _variations;
  int _last = -1;
};

}  // namespace engine
