/*
 * Puts a wait in front of a task that has not started yet, either by place in a group or at
 * random.
 */
#include "maths/actors/random_delay_extension.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/waits.h"

namespace Vyx::Arithmetic {

Task<> Delayed(float seconds, Task<> task) {
  if (seconds > 0) co_await Seconds(seconds);
  co_await task;
}

namespace RandomDelayExtension {

Task<> RandomizeAnimalBehaviour(Task<> source, int count) {
  // The cast keeps the fraction: place 3 waits 0.75 seconds, where whole division would give 0.
  return Delayed(static_cast<float>(count) / 4, std::move(source));
}

std::vector<Task<>> RandomizeDelaySubscription(std::vector<Task<>> sources, float min, float max) {
  if (max < min) throw std::out_of_range("Min value is greater than max value");
  // Each task draws its own delay and keeps its place in the list.
  for (Task<>& source : sources) source = Delayed(RandomRange(min, max), std::move(source));
  return sources;
}

}  // namespace RandomDelayExtension

}  // namespace Vyx::Arithmetic
