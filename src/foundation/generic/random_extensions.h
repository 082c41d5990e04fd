// Uniform and weighted draws on a given random source. A weight of 0 is never chosen.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/random.h"
#include "foundation/generic/maybe.h"

namespace Vyx::Generic::RandomExtensions {

using engine::Random;

// A `max` of 0 gives the unreduced draw.
int Next(Random& r, int max);
inline float NextFloat(Random& r) { return r.Fraction(); }
inline bool NextBool(Random& r) { return r.Fraction() >= 0.5f; }

inline float Range(Random& r, float min, float max) { return r.Range(min, max); }
// `max` is excluded. Throws ArgumentError when it is below `min`.
int Range(Random& r, int min, int max);
// -1 when nothing can be chosen.
int Range(Random& r, int min, int max, const std::function<int(int)>& prob);

// These give the default value, or -1, when nothing can be chosen.
template <std::ranges::range Elements>
ElementOf<Elements> Element(Random& r, Elements&& elements) {
  const int count = static_cast<int>(std::ranges::distance(elements));
  return count == 0 ? ElementOf<Elements>{} : MaybeIEnumerable::ByIndex(elements, Range(r, 0, count));
}

template <std::ranges::range Elements, class Prob>
int ElementIndex(Random& r, Elements&& elements, Prob prob) {
  std::vector<int> weights;
  for (auto&& element : elements) weights.push_back(prob(element));
  return Range(r, 0, static_cast<int>(weights.size()), [&](int index) { return weights[index]; });
}

template <std::ranges::range Elements, class Prob>
ElementOf<Elements> Element(Random& r, Elements&& elements, Prob prob) {
  const int index = ElementIndex(r, elements, std::move(prob));
  return index < 0 ? ElementOf<Elements>{} : MaybeIEnumerable::ByIndex(elements, index);
}

// Ascending by number, read as unsigned.
template <class T>
std::vector<T> DeclaredValues() {
  std::vector<T> values;
  for (const auto& entry : engine::EnumValues<T>()) values.push_back(entry.first);
  std::ranges::sort(values, {}, [](T value) { return static_cast<std::make_unsigned_t<T>>(value); });
  return values;
}

template <class T>
T Enum(Random& r) {
  return Element(r, DeclaredValues<T>());
}

template <class T, class Prob>
T Enum(Random& r, Prob prob) {
  return Element(r, DeclaredValues<T>(), std::move(prob));
}

}  // namespace Vyx::Generic::RandomExtensions
