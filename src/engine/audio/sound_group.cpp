/*
 * Turns a `.sound` document into a group of clips and hands one out per pick. Loading gives null
 * when the document is missing, but throws for a clip that cannot be found, so a loaded group has
 * at least one variation.
 */
#include "engine/audio/sound_group.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/random.h"

namespace engine {

std::shared_ptr<SoundGroup> SoundGroup::Load(Package& package, std::string_view name) {
  const auto about = package.ReadDocument(std::string(name) + ".sound");
  if (!about) return nullptr;
  auto group = std::make_shared<SoundGroup>();
  if (const Value* delay = about->Find("chainDelay")) group->chainDelay = delay->AsFloat();

  const auto& clips = (*about)["clips"].Items();
  if (clips.size() <= 1) {
    group->_variations = {engine::Load<AudioClip>(name, &package)};
    return group;
  }
  if (const Value* volume = about->Find("volume")) group->volume = volume->AsFloat();
  for (const Value& clip : clips) {
    group->_variations.push_back(TryLoad<AudioClip>(clip.AsText(), &package));
    if (!group->_variations.back()) ThrowUnknownAsset(typeid(AudioClip), clip);
  }
  return group;
}

std::shared_ptr<AudioClip> SoundGroup::PickVariation() {
  const int count = static_cast<int>(_variations.size());
  if (count == 1) return _variations.front();
  // The step is 1 to count - 1, so it cannot land on the last pick: with 3 clips and `_last` at 2,
  // steps 1 and 2 give 0 and 1.
  _last = _last < 0 ? RandomRange(0, count) : (_last + RandomRange(1, count)) % count;
  return _variations[_last];
}

bool SoundGroup::HasLoopingVariation() const { return std::ranges::any_of(_variations, &AudioClip::Loops); }

}  // namespace engine
