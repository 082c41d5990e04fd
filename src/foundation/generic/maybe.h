// Work on values that may be absent: pointers, handles and optionals.
#pragma once

#include <concepts>
#include <optional>
#include <ranges>

#include "foundation/generic/errors.h"
#include "foundation/generic/sequence.h"

namespace Vyx::Generic {

template <class T>
concept Maybe = !std::is_array_v<std::remove_cvref_t<T>> && requires(const T& source) {
  static_cast<bool>(source);
  *source;
};

template <class Range>
using ElementOf = std::ranges::range_value_t<Range>;

namespace MaybeIEnumerable {

// The action takes the element, or the element and its index.
template <std::ranges::range Range, class Action>
Range ForEach(Range&& source, Action action) {
  [[maybe_unused]] int index = 0;
  for (auto&& element : source) {
    if constexpr (std::invocable<Action&, decltype(element)>) {
      action(element);
    } else {
      action(element, index++);
    }
  }
  return std::forward<Range>(source);
}
template <Maybe Source, class Action>
Source ForEach(Source source, Action action) {
  if (source) ForEach(*source, std::move(action));
  return source;
}

template <std::ranges::range Range, class Action>
auto Map(Range&& source, Action action) {
  using Result = std::decay_t<std::invoke_result_t<Action&, std::ranges::range_reference_t<Range>>>;
  return Sequence<Result>([held = Hold(std::forward<Range>(source)), action]() -> Enumerator<Result> {
    for (auto&& element : *held) co_yield action(element);
  });
}
template <class Range, class Action>
auto Map(Range* source, Action action) {
  return source ? std::optional(Map(*source, std::move(action))) : std::nullopt;
}

// The default value when there are too few elements.
template <std::ranges::range Range>
ElementOf<Range> ByIndex(Range&& source, int index) {
  if (index < 0) throw ArgumentError("The index is negative");
  auto at = std::ranges::begin(source);
  std::ranges::advance(at, index, std::ranges::end(source));
  return at == std::ranges::end(source) ? ElementOf<Range>{} : *at;
}
template <Maybe Source>
auto ByIndex(const Source& source, int index) {
  if (!source) throw ArgumentNullError("source");
  return ByIndex(*source, index);
}

}  // namespace MaybeIEnumerable

namespace MaybeIDictionary {

template <class Dictionary, class Action>
Dictionary* ForEach(Dictionary* source, Action action) {
  if (!source) return nullptr;
  for (auto&& [key, value] : *source) action(key, value);
  return source;
}

template <class Dictionary>
Dictionary::mapped_type ByKey(const Dictionary* source, const typename Dictionary::key_type& key,
                              typename Dictionary::mapped_type defaultValue) {
  if (!source) return defaultValue;
  const auto found = source->find(key);
  return found == source->end() ? defaultValue : found->second;
}

template <class Dictionary>
Dictionary::mapped_type ByKeyOrDefault(const Dictionary* source, const typename Dictionary::key_type& key) {
  return ByKey(source, key, {});
}

}  // namespace MaybeIDictionary

// The callbacks are given what the source points to.
namespace MaybeObjects {

template <Maybe Source, class Action>
Source Do(Source source, Action action) {
  if (source) action(*source);
  return source;
}

template <Maybe Source, class Func, class Result>
Result Return(const Source& source, Func func, Result defaultValue) {
  return source ? Result(func(*source)) : defaultValue;
}

template <Maybe Source, class Condition>
Source If(Source source, Condition condition, std::type_identity_t<Source> defaultValue = {}) {
  return source && condition(*source) ? source : defaultValue;
}

template <Maybe Source, class Action>
Source Recover(Source source, Action action) {
  return source ? source : Source(action());
}

template <class T, Maybe Source>
T* ToType(const Source& source, T* defaultValue = nullptr) {
  T* seen = source ? dynamic_cast<T*>(&*source) : nullptr;
  return seen ? seen : defaultValue;
}

}  // namespace MaybeObjects
}  // namespace Vyx::Generic
