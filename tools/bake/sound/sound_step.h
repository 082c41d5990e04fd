// Bakes *.sound.yaml: speech, music and effects to "NAME.ogg" and "NAME.sound", with their groups and playlists.
#pragma once

#include "bake/package_bake.h"

namespace bake {

void BakeSounds(PackageBake& bake);

}  // namespace bake
