#include "foundation/generic/range.h"

#include <fmt/format.h>

#include "foundation/generic/errors.h"
#include "foundation/generic/parse.h"
#include "foundation/generic/split.h"

namespace Vyx::Generic {

namespace {

// One piece or two.
std::vector<std::string> BoundsOf(std::string_view text) {
  while (text.starts_with('(') || text.starts_with(')')) text.remove_prefix(1);
  while (text.ends_with('(') || text.ends_with(')')) text.remove_suffix(1);
  auto bounds = StringExtensions::Split(text, text.find(';') == std::string_view::npos ? "-" : ";");
  if (bounds.size() > 2) throw FormatError(fmt::format("'{}' is not a range", text));
  return bounds;
}

int Truncated(float value) { return std::abs(value) < 2147483648.f ? static_cast<int>(value) : INT32_MIN; }

}  // namespace

Range Range::Parse(std::string_view str) {
  const auto bounds = BoundsOf(str);
  return {Parse::ToInt(bounds.front()), Parse::ToInt(bounds.back())};
}

FloatRange FloatRange::Parse(std::string_view str) {
  const auto bounds = BoundsOf(str);
  return {Parse::ToFloat(bounds.front()), Parse::ToFloat(bounds.back())};
}

std::string FloatRange::ToString() const { return fmt::format("({:.7G};{:.7G})", _lower, _upper); }

int FloatRange::GetHashCode() const { return Truncated(_lower) ^ Truncated(_upper); }

}  // namespace Vyx::Generic
