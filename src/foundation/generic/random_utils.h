// Draws on the one shared random source. That is the engine's, so the same seed gives the same choices.
#pragma once

#include "foundation/generic/random_extensions.h"
#include "foundation/generic/vyx_tuple.h"

namespace Vyx::Generic::RandomUtils {

inline engine::Random& Random() { return engine::Use<engine::Random>(); }

inline int Next(int max = 0) { return RandomExtensions::Next(Random(), max); }
inline float NextFloat() { return RandomExtensions::NextFloat(Random()); }
inline int Range(int min, int max) { return RandomExtensions::Range(Random(), min, max); }
inline int Range(int min, int max, const std::function<int(int)>& prob) {
  return RandomExtensions::Range(Random(), min, max, prob);
}
inline float Range(float min, float max) { return RandomExtensions::Range(Random(), min, max); }

template <class T>
T Enum() {
  return RandomExtensions::Enum<T>(Random());
}
template <class T, class Prob>
T Enum(Prob prob) {
  return RandomExtensions::Enum<T>(Random(), std::move(prob));
}

// Swaps every slot with one drawn from the whole list.
template <std::ranges::random_access_range List>
void Shuffle(List& list) {
  const auto first = std::ranges::begin(list);
  const int count = static_cast<int>(std::ranges::size(list));
  for (int i = 0; i < count; ++i) std::iter_swap(first + i, first + Next(count));
}

// Lays the positive weights end to end from 0, and gives the value whose stretch holds `value`.
template <std::ranges::range Pairs>
auto GetValueForRangeOrDefault(const Pairs& ranges, int value) -> decltype(ElementOf<Pairs>::First) {
  int64_t start = 0;
  for (const auto& pair : ranges) {
    if (pair.Second <= 0) continue;
    if (value >= start && value < start + pair.Second) return pair.First;
    start += pair.Second;
  }
  return {};
}

template <std::ranges::range Pairs>
auto GetRandomWeightedValue(const Pairs& weightedValues) {
  std::vector<ElementOf<Pairs>> pairs;
  int64_t total = 0;
  for (const auto& pair : weightedValues) total += pairs.emplace_back(pair).Second;
  if (!std::in_range<int>(total)) throw OverflowError("The weights add up to more than 32 bits hold");
  Shuffle(pairs);
  return GetValueForRangeOrDefault(pairs, Range(0, static_cast<int>(total)));
}

}  // namespace Vyx::Generic::RandomUtils
