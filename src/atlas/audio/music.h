// The music steps back while a voice speaks. That is never stored, so no way of leaving can keep the app quiet.
#pragma once

#include "atlas/names.h"
#include "engine/audio/mixer.h"

namespace Atlas {

inline void LowerMusic(float volume) { Use<Mixer>().SetMusicVolume(volume); }
inline void RestoreMusic() { Use<Mixer>().SetMusicVolume(1); }

}  // namespace Atlas
