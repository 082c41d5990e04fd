// Taking, reverse lookup, appending and text forms of dictionaries.
#pragma once

#include "foundation/generic/enumerable_extensions.h"
#include "foundation/generic/string_extensions.h"

namespace Vyx::Generic::DictionaryExtensions {

template <class T>
concept ListOfValues = std::ranges::range<T> && !std::convertible_to<T, std::string_view>;

// Removes the entry and gives its value.
template <class Dictionary>
Dictionary::mapped_type Fetch(Dictionary& dict, const typename Dictionary::key_type& key) {
  auto entry = dict.extract(key);
  if (!entry) throw KeyNotFoundError("The key is not in the dictionary");
  return std::move(entry.mapped());
}

template <class Dictionary>
Dictionary::key_type GetKeyByValue(const Dictionary& dict, const typename Dictionary::mapped_type& value) {
  for (const auto& [key, held] : dict) {
    if (held == value) return key;
  }
  throw KeyNotFoundError("Just kidding, value is not found: " + TextForm(value));
}

// Replaces the key's value or, given one element for a dictionary of lists, appends it to the key's list.
template <class Dictionary, class T>
void ModifyOrAdd(Dictionary& dict, const typename Dictionary::key_type& newKey, T newValue) {
  using Mapped = Dictionary::mapped_type;
  if constexpr (ListOfValues<Mapped> && !std::same_as<T, Mapped>) {
    dict[newKey].push_back(std::move(newValue));
  } else {
    dict.insert_or_assign(newKey, std::move(newValue));
  }
}

template <class Dictionary>
std::string ShowAsString(const Dictionary& source) {
  std::string text = "[";
  for (const auto& [key, value] : source) {
    if constexpr (ListOfValues<typename Dictionary::mapped_type>) {
      text += fmt::format("('{}', '{}'), ", TextForm(key), EnumerableExtensions::ShowAsString(value));
    } else {
      text += fmt::format("('{}', '{}'), ", TextForm(key), TextForm(value));
    }
  }
  return StringExtensions::Replace(text + "]", ", ]", "]");
}

}  // namespace Vyx::Generic::DictionaryExtensions
