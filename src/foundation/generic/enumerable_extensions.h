// Random choice, joining, sorting and text forms of any sequence. The forms that take a pointer pass an absent one on.
#pragma once

#include <map>
#include <string>

#include <fmt/format.h>

#include "foundation/generic/immutable_dictionary.h"
#include "foundation/generic/random_utils.h"

namespace Vyx::Generic {

// An enumeration value gives its name, and an absent value nothing.
template <class T>
std::string TextForm(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return engine::EnumName(value);
  } else if constexpr (Maybe<T> && !std::convertible_to<T, std::string_view>) {
    return value ? TextForm(*value) : std::string();
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else {
    return fmt::format("{}", value);
  }
}

namespace EnumerableExtensions {

template <std::ranges::range Range>
bool AggregateBools(const Range& source) {
  if (std::ranges::begin(source) == std::ranges::end(source)) {
    throw InvalidOperationError("The sequence holds no elements");
  }
  return std::ranges::all_of(source, std::identity());
}

template <std::ranges::range Range, class T = ElementOf<Range>>
Sequence<T> Append(Range&& source, std::type_identity_t<T> element) {
  return Sequence<T>([held = Hold(std::forward<Range>(source)), element]() -> Enumerator<T> {
    for (auto&& earlier : *held) co_yield earlier;
    co_yield element;
  });
}

template <std::ranges::range Range, class T = ElementOf<Range>>
Sequence<T> Prepend(Range&& source, std::type_identity_t<T> element) {
  return Sequence<T>([held = Hold(std::forward<Range>(source)), element]() -> Enumerator<T> {
    co_yield element;
    for (auto&& later : *held) co_yield later;
  });
}

// These give the default value, or -1, when nothing can be chosen.
template <std::ranges::range Range>
ElementOf<Range> RandomElement(Range&& elements) {
  return RandomExtensions::Element(RandomUtils::Random(), elements);
}
template <std::ranges::range Range, class Prob>
ElementOf<Range> RandomElement(Range&& elements, Prob prob) {
  return RandomExtensions::Element(RandomUtils::Random(), elements, std::move(prob));
}
template <std::ranges::range Range, class Prob>
int RandomIndex(Range&& elements, Prob prob) {
  return RandomExtensions::ElementIndex(RandomUtils::Random(), elements, std::move(prob));
}

template <std::ranges::range Range>
std::string ShowAsString(const Range& source, std::string_view sep = ",", std::string_view bgn = "[",
                         std::string_view end = "]") {
  std::string text(bgn);
  std::string_view between;
  for (const auto& element : source) text.append(std::exchange(between, sep)).append(TextForm(element));
  return text.append(end);
}
template <std::ranges::range Range, class... Marks>
std::optional<std::string> ShowAsString(const Range* source, Marks... marks) {
  return source ? std::optional(ShowAsString(*source, marks...)) : std::nullopt;
}

// A sorted copy. `order` gives an element's key, or compares two elements (negative, zero, positive).
template <std::ranges::range Range, class Order = std::identity>
std::vector<ElementOf<Range>> Sort(const Range& source, Order order = {}) {
  using T = ElementOf<Range>;
  std::vector<T> sorted;
  for (const auto& element : source) sorted.push_back(element);
  if constexpr (std::invocable<Order&, const T&>) {
    std::ranges::stable_sort(sorted, std::less(), order);
  } else {
    std::ranges::stable_sort(sorted, [&](const T& a, const T& b) { return order(a, b) < 0; });
  }
  return sorted;
}
template <std::ranges::range Range, class Order = std::identity>
std::optional<std::vector<ElementOf<Range>>> Sort(const Range* source, Order order = {}) {
  return source ? std::optional(Sort(*source, std::move(order))) : std::nullopt;
}

// These throw ArgumentError for a repeated key.
template <std::ranges::range Pairs>
auto ToDictionary(const Pairs& kvpCollection) {
  std::map<decltype(ElementOf<Pairs>::First), decltype(ElementOf<Pairs>::Second)> dictionary;
  for (const auto& pair : kvpCollection) {
    if (!dictionary.emplace(pair.First, pair.Second).second) throw ArgumentError("The key is repeated");
  }
  return dictionary;
}
template <std::ranges::range Pairs>
auto ToDictionary(const Pairs* kvpCollection) {
  return kvpCollection ? std::optional(ToDictionary(*kvpCollection)) : std::nullopt;
}

template <std::ranges::range Range, class KeySelector, class ValueSelector>
auto ToImmutableDictionary(const Range& source, KeySelector keySelector, ValueSelector valueSelector) {
  auto dictionary = ToDictionary(MaybeIEnumerable::Map(
      source, [&](const auto& element) { return VyxTuple::New(keySelector(element), valueSelector(element)); }));
  using Dictionary = decltype(dictionary);
  return ImmutableDictionary<typename Dictionary::key_type, typename Dictionary::mapped_type>(
      std::make_shared<Dictionary>(std::move(dictionary)));
}

}  // namespace EnumerableExtensions

namespace EnumeratorExtensions {

// Drives an enumeration to its end.
template <class T>
void Enumerate(Enumerator<T>& it, const std::type_identity_t<std::function<void(T&)>>& action = {}) {
  while (it.MoveNext()) {
    if (action) action(it.Current());
  }
}

}  // namespace EnumeratorExtensions
}  // namespace Vyx::Generic
