// A video file over the whole screen, on black and without controls. Meanwhile nothing below takes a touch and the
// music is silent; the back key ends it.
#pragma once

#include <filesystem>

#include "engine/core/task.h"

namespace engine {

// Ends with the movie, also when that cannot be played. Cancelling the task takes it off the screen.
Task<> PlayMovie(std::filesystem::path file);

}  // namespace engine
