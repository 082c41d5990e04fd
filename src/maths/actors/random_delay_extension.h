// Delays that keep a group of actors from moving as one.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

// Starts the task after that many seconds, or at once for 0.
Task<> Delayed(float seconds, Task<> task);

namespace RandomDelayExtension {

// The `count`-th animal of a group starts a quarter of a second after the one before.
Task<> RandomizeAnimalBehaviour(Task<> source, int count);
// Throws std::out_of_range when `max` is below `min`.
std::vector<Task<>> RandomizeDelaySubscription(std::vector<Task<>> sources, float min, float max);

}  // namespace RandomDelayExtension

}  // namespace Vyx::Arithmetic
