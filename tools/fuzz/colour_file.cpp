// The file that holds the dragon's colours.
#include "fuzz/fuzz.h"
#include "painting/skeleton_animator/dragon_painting.h"

void Fuzz(const engine::Bytes& input) { Tintwork::ParseDragonColors(input); }
