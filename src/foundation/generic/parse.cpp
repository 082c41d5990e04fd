#include "foundation/generic/parse.h"

#include <charconv>
#include <ranges>

namespace Vyx::Generic {
namespace {

using StringExtensions::Trim;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// from_chars calls both ends of the range an error, but a number too small to hold is simply zero.
bool IsTiny(std::string_view number) {
  long double wide = 0;
  const bool fits = std::from_chars(number.begin(), number.end(), wide).ec == std::errc();
  return fits ? std::abs(wide) < 1 : StringExtensions::ContainsIgnoreCase(number, "e-");
}

template <class T>
T ParseNumber(std::string_view text) {
  std::string number = StringExtensions::Replace(std::string(Trim(text)), ",", ".");
  // Looking at the first digit keeps out a second sign, "inf" and "nan".
  const char first = number[number.starts_with('+') || number.starts_with('-') ? 1 : 0];
  if (number.starts_with('+')) number.erase(0, 1);

  T value{};
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (!(IsDigit(first) || first == '.') || end != number.data() + number.size()) {
    throw FormatError(fmt::format("'{}' is not a number", text));
  }
  if (error != std::errc() && !IsTiny(number)) throw OverflowError(fmt::format("'{}' is too large", text));
  return value;
}

}  // namespace

float Parse::ToFloat(std::string_view s) { return ParseNumber<float>(s); }

double Parse::ToDouble(std::string_view s) { return ParseNumber<double>(s); }

int Parse::ToInt(std::string_view s) { return ParseNumber<int>(s); }

int detail::ParseEnum(std::string_view text, const engine::EnumTable<int>& names, StringComparison comparison) {
  text = Trim(text);
  if (text.empty()) throw ArgumentError("No name was given");
  if (IsDigit(text.front()) || text.front() == '-' || text.front() == '+') return Parse::ToInt(text);

  int bits = 0;
  for (const auto piece : std::views::split(text, ',')) {
    const std::string_view name = Trim({piece.begin(), piece.end()});
    const auto found = std::ranges::find_if(names, [&](const auto& entry) {
      return comparison == StringComparison::Ordinal ? entry.second == name
                                                     : StringExtensions::EqualsIgnoreCase(entry.second, name);
    });
    if (found == names.end()) throw ArgumentError(fmt::format("No value is named '{}'", name));
    bits |= found->first;
  }
  return bits;
}

}  // namespace Vyx::Generic
