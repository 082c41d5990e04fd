#include "foundation/generic/random_extensions.h"

#include <limits>

namespace Vyx::Generic::RandomExtensions {

int Next(Random& r, int max) {
  const int draw = r.Range(0, std::numeric_limits<int>::max());
  return max == 0 ? draw : draw % max;
}

int Range(Random& r, int min, int max) {
  if (min > max) throw ArgumentError(fmt::format("The minimum {} is above the maximum {}", min, max));
  return r.Range(min, max);
}

int Range(Random& r, int min, int max, const std::function<int(int)>& prob) {
  int64_t total = 0;
  for (int i = min; i < max; ++i) total += prob(i);
  if (total <= 0) return -1;
  if (total > std::numeric_limits<int>::max()) throw OverflowError("The weights add up to more than 32 bits hold");

  const int draw = r.Range(0, static_cast<int>(total));
  int64_t sum = 0;
  for (int i = min; i < max; ++i) {
    sum += prob(i);
    if (draw < sum) return i;
  }
  return -1;
}

}  // namespace Vyx::Generic::RandomExtensions
