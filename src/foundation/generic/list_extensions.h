// Filling, shuffling and taking elements out of lists and arrays, in place.
#pragma once

#include <list>

#include "foundation/generic/random_utils.h"

namespace Vyx::Generic {
namespace ListExtensions {

// `source` is a value, a generator, or a generator that takes the index.
template <std::ranges::range List, class Source>
void Fill(List& list, Source source) {
  [[maybe_unused]] int index = 0;
  for (auto&& slot : list) {
    if constexpr (std::invocable<Source&>) {
      slot = source();
    } else if constexpr (std::invocable<Source&, int>) {
      slot = source(index++);
    } else {
      slot = source;
    }
  }
}

using RandomUtils::Shuffle;

// Up to but not including `endIndex`. Both bounds are clamped to the list.
template <std::ranges::random_access_range List>
void Shuffle(List& list, int startIndex, int endIndex) {
  const int count = static_cast<int>(std::ranges::size(list));
  if (count == 0) return;
  const int start = std::clamp(startIndex, 0, count - 1);
  const int end = std::clamp(endIndex, start, count);
  const auto first = std::ranges::begin(list);
  for (int i = start; i < end; ++i) std::iter_swap(first + i, first + RandomUtils::Range(start, end));
}

// Yields and removes the matching elements, only as far as the caller enumerates.
template <class T, class Pred>
Sequence<T> Fetch(std::vector<T>& list, Pred pred) {
  return Sequence<T>([&list, pred]() -> Enumerator<T> {
    for (size_t index = 0; index < list.size();) {
      if (!pred(list[index])) {
        ++index;
        continue;
      }
      T match = std::move(list[index]);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
      co_yield std::move(match);
    }
  });
}

template <std::ranges::range List>
bool IsEmpty(const List& list) {
  return std::ranges::empty(list);
}

}  // namespace ListExtensions

namespace ArrayExtensions {

using ListExtensions::Fill;
using ListExtensions::Shuffle;

// An insertion sort. `comparison` is given the already sorted element first, and only its being positive counts.
template <std::ranges::random_access_range Array, class Comparison>
void StableSort(Array& source, Comparison comparison) {
  const auto first = std::ranges::begin(source);
  for (auto item = first; item != std::ranges::end(source); ++item) {
    auto place = item;
    while (place != first && comparison(*(place - 1), *item) > 0) --place;
    std::rotate(place, item, item + 1);
  }
}

}  // namespace ArrayExtensions

namespace LinkedListExtensions {

template <class T, class Pred>
Sequence<T> Fetch(std::list<T>& list, Pred pred) {
  return Sequence<T>([&list, pred]() -> Enumerator<T> {
    for (auto next = list.begin(); next != list.end();) {
      const auto node = next++;
      if (!pred(*node)) continue;
      T match = std::move(*node);
      list.erase(node);
      co_yield std::move(match);
    }
  });
}

}  // namespace LinkedListExtensions
}  // namespace Vyx::Generic
