// A piece of music: phrases in some order, played by a small band (docs/content/sound.md).
#pragma once

#include "bake/sound/wave.h"
#include "engine/core/value.h"

namespace bake {

bool ScoreLoops(const engine::Value& score);
// Each part is played alone and levelled, so that its `volume` means the same on every instrument.
Wave PlayScore(const engine::Value& score);

}  // namespace bake
