/*
 * Compares, trims and replaces in UTF-8 text. Case mapping and the blank test work on decoded
 * characters, while cuts and searches work on bytes; ignoring case means lowering both sides
 * first.
 */
#include "foundation/generic/string_extensions.h"

#include "foundation/generic/characters.h"

namespace Vyx::Generic::StringExtensions {
namespace {

std::string Mapped(std::string_view str, char32_t (*map)(char32_t)) {
  std::u32string characters = Characters::Decode(str);
  std::ranges::transform(characters, characters.begin(), map);
  return Characters::Encode(characters);
}

// Both cases of a letter take as many bytes, so a prefix or suffix can be cut by its length.
bool Equals(std::string_view a, std::string_view b, StringComparison comparison) {
  return comparison == StringComparison::Ordinal ? a == b : EqualsIgnoreCase(a, b);
}

}  // namespace

std::string TrimStart(std::string_view str, std::string_view prefix, StringComparison stringComparision) {
  // If the text is shorter than the prefix, substr gives all of it, and the lengths then differ.
  if (Equals(str.substr(0, prefix.size()), prefix, stringComparision)) str.remove_prefix(prefix.size());
  return std::string(str);
}

std::string TrimEnd(std::string_view str, std::string_view suffix, StringComparison stringComparision) {
  // The size is tested first, as the subtraction would wrap round for a longer suffix.
  if (str.size() >= suffix.size() && Equals(str.substr(str.size() - suffix.size()), suffix, stringComparision)) {
    str.remove_suffix(suffix.size());
  }
  return std::string(str);
}

// An empty text counts as blank.
bool IsBlank(std::string_view str) { return std::ranges::all_of(Characters::Decode(str), Characters::IsWhiteSpace); }

bool ContainsIgnoreCase(std::string_view a, std::string_view b) {
  return ToLower(a).find(ToLower(b)) != std::string::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string ToLower(std::string_view str) { return Mapped(str, Characters::ToLower); }

std::string ToUpper(std::string_view str) { return Mapped(str, Characters::ToUpper); }

std::string_view Trim(std::string_view str) {
  constexpr std::string_view kSpaces = " \t\n\v\f\r";
  // In an all-blank text both searches give npos: min then removes everything, and npos + 1 is 0,
  // so the result is empty.
  str.remove_prefix(std::min(str.find_first_not_of(kSpaces), str.size()));
  return str.substr(0, str.find_last_not_of(kSpaces) + 1);
}

std::string Replace(std::string str, std::string_view from, std::string_view to) {
  // An empty text is found at every position, so the loop would never end.
  if (from.empty()) return str;
  // The search resumes behind the inserted text: replacing "a" with "aa" in "aa" gives "aaaa" and
  // stops.
  for (size_t at = str.find(from); at != std::string::npos; at = str.find(from, at + to.size())) {
    str.replace(at, from.size(), to);
  }
  return str;
}

}  // namespace Vyx::Generic::StringExtensions
