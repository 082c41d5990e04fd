// Plays notes on one instrument of the General MIDI sound font, through fluidsynth.
#pragma once

#include "bake/sound/notation.h"
#include "bake/sound/wave.h"

namespace bake {

// The notes' times are in seconds here, and `pan` runs from -1 (left) to 1. Gives stereo, with the last note's ring.
Wave PlayInstrument(const engine::Value& instrument, const std::vector<Note>& notes, float pan = 0);

}  // namespace bake
