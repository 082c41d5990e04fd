/*
 * Builds a playlist from its document, with the clips in their listed order. A missing document
 * gives null, so a caller can probe for a name, but an unknown clip throws.
 */
#include "engine/audio/playlist.h"

#include "engine/core/assets.h"

namespace engine {

std::shared_ptr<Playlist> Playlist::Load(Package& package, std::string_view name) {
  const auto about = package.ReadDocument(std::string(name) + ".playlist");
  if (!about) return nullptr;
  auto playlist = std::make_shared<Playlist>();
  playlist->name = name;
  if (const Value* crossFade = about->Find("crossFade")) playlist->crossFade = crossFade->AsFloat();
  for (const Value& clip : about->At("clips").Items()) {
    playlist->clips.push_back(TryLoad<AudioClip>(clip.AsText(), &package));
    if (!playlist->clips.back()) ThrowUnknownAsset(typeid(AudioClip), clip);
  }
  // A controller starts at index 0 without looking at the size, so an empty list must not get
  // through.
  if (playlist->clips.empty()) throw ContentError(*about, "a playlist needs a clip");
  return playlist;
}

}  // namespace engine
