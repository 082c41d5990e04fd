// Numbers and enumeration values from text, whatever the process's locale. A text that does not fit throws FormatError,
// a number beyond its type OverflowError, and an unknown name ArgumentError.
#pragma once

#include <string_view>

#include "engine/core/enum_table.h"
#include "foundation/generic/errors.h"
#include "foundation/generic/string_extensions.h"

namespace Vyx::Generic {
namespace detail {

int ParseEnum(std::string_view text, const engine::EnumTable<int>& names, StringComparison comparison);

template <class T>
T ParseEnum(std::string_view text, StringComparison comparison) {
  engine::EnumTable<int> names;
  for (const auto& [value, name] : engine::EnumValues<T>()) names.emplace_back(static_cast<int>(value), name);
  return static_cast<T>(ParseEnum(text, names, comparison));
}

}  // namespace detail

namespace Parse {

// The decimal separator is "." or ",".
float ToFloat(std::string_view s);
double ToDouble(std::string_view s);
int ToInt(std::string_view s);

template <class T>
T ToEnumFromInt(std::string_view str) {
  return static_cast<T>(ToInt(str));
}

// A name in any case, a number, or names between commas, whose bits are combined.
template <class T>
T ToEnum(std::string_view str) {
  return detail::ParseEnum<T>(str, StringComparison::IgnoreCase);
}

}  // namespace Parse

namespace EnumExtensions {

// As Parse::ToEnum, but the case counts, and a failure gives false and the value 0.
template <class T>
bool TryParse(T /*theEnum*/, std::string_view valueToParse, T& returnValue) {
  try {
    returnValue = detail::ParseEnum<T>(valueToParse, StringComparison::Ordinal);
    return true;
  } catch (const std::exception&) {
    returnValue = T{};
    return false;
  }
}

}  // namespace EnumExtensions
}  // namespace Vyx::Generic
