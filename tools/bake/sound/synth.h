// Sounds that no instrument makes: a gliding `tone`, a band of `noise`, and a `cry` from a throat and a mouth. Every
// list in a recipe is a curve over the sound's length (docs/content/sound.md).
#pragma once

#include "bake/sound/wave.h"
#include "engine/core/value.h"

namespace bake {

Wave Synthesize(const engine::Value& layer);

}  // namespace bake
