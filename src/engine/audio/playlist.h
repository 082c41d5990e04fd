// Named music: clips that a PlaylistController plays in order. A looping one holds until another is asked for.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

struct Playlist {
  // The document "name.playlist": {clips, crossFade}. `TryLoad<Playlist>(name)` tells whether there is one.
  static std::shared_ptr<Playlist> Load(Package& package, std::string_view name);

  std::string name;
  std::vector<std::shared_ptr<AudioClip>> clips;
  float crossFade = 0;  // seconds over which a clip that is started takes over from the one playing
};

}  // namespace engine
