// The names of an enumeration's values. Declare them once, beside the enumeration and in its namespace:
//   inline EnumTable<Games> DescribeEnum(Games) { return {{Games::Words, "Words"}, {Games::Math, "Math"}}; }
// or, when the values count up by one from the first:
//   inline EnumTable<Sound> DescribeEnum(Sound) { return NamesFrom(Sound::None, {"None", "Tap", "Win"}); }
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class E>
using EnumTable = std::vector<std::pair<E, std::string_view>>;

template <class E>
EnumTable<E> NamesFrom(E first, std::initializer_list<std::string_view> names) {
  EnumTable<E> table;
  int next = static_cast<int>(first);
  for (const std::string_view name : names) table.emplace_back(static_cast<E>(next++), name);
  return table;
}

template <class E>
const EnumTable<E>& EnumValues() {
  static const EnumTable<E> table = DescribeEnum(E{});
  return table;
}

// A value without a name gives its number.
template <class E>
std::string EnumName(E value) {
  for (const auto& [candidate, name] : EnumValues<E>()) {
    if (candidate == value) return std::string(name);
  }
  return std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [value, candidate] : EnumValues<E>()) {
    if (candidate == name) return value;
  }
  return std::nullopt;
}

}  // namespace engine
