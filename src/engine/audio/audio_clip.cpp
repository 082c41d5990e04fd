/*
 * Resolves a sound's name to its length, volume, loop flag and the package entry with its samples,
 * which stay unread. Load follows documents from a group to its first variation until one lists no
 * clips. FromOgg wraps bytes in a package of one entry, so that ReadSamples serves both kinds
 * alike.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/audio/vorbis_reader.h"
#include "engine/core/assets.h"

namespace engine {
namespace {

// Groups may name groups; only a circle of them goes deeper than this.
constexpr int kDeepestGroup = 8;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(Package& package, std::string_view name) {
  auto clip = std::make_shared<AudioClip>();
  clip->_name = name;
  std::ranges::replace(clip->_name, '\\', '/');
  // Null is only for a first name that this package lacks; a missing name further down the chain
  // throws.
  if (!package.Has(clip->_name + ".sound")) return nullptr;

  Value wanted = clip->_name;
  for (int depth = 0; depth < kDeepestGroup; ++depth) {
    const Package* holder = Use<Assets>().Holder(wanted.AsText() + ".sound", &package);
    if (!holder) ThrowUnknownAsset(typeid(AudioClip), wanted);
    const Value about = holder->ReadDocument(wanted.AsText() + ".sound").value_or(Value());
    // Volumes multiply along the chain: a group at 0.5 over a clip at 0.8 gives 0.4. For looping,
    // one flag anywhere is enough.
    if (const Value* volume = about.Find("volume")) clip->_volume *= volume->AsFloat();
    if (const Value* loop = about.Find("loop")) clip->_loops |= loop->AsBool();
    if (const auto& variations = about["clips"].Items(); !variations.empty()) {
      wanted = variations.front();
      continue;
    }
    clip->_length = about.At("length").AsFloat();
    // The clip shares ownership of the package, since ReadSamples needs it later.
    clip->_package = holder->shared_from_this();
    clip->_entry = wanted.AsText() + ".ogg";
    return clip;
  }
  throw ContentError(wanted, "the sound \"" + clip->_name + "\" is made of itself");
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string name, Bytes file) {
  auto clip = std::make_shared<AudioClip>();
  try {
    clip->_length = VorbisReader(file).Seconds();
  } catch (const ContentError&) {
    return nullptr;
  }
  clip->_entry = name + ".ogg";
  clip->_package = Package::FromEntries(name, {{clip->_entry, std::move(file)}});
  clip->_name = std::move(name);
  return clip;
}

Bytes AudioClip::ReadSamples() const {
  auto samples = _package->Read(_entry);
  if (!samples) throw ContentError("the package " + _package->Name() + " lacks \"" + _entry + "\"");
  return std::move(*samples);
}

}  // namespace engine
