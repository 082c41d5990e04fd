// Tests and cuts on UTF-8 texts. An absent text is an empty one.
#pragma once

#include <string>
#include <string_view>

namespace Vyx::Generic {

enum class StringComparison { Ordinal, IgnoreCase };

namespace StringExtensions {

// These remove one occurrence.
std::string TrimStart(std::string_view str, std::string_view prefix,
                      StringComparison stringComparision = StringComparison::Ordinal);
std::string TrimEnd(std::string_view str, std::string_view suffix,
                    StringComparison stringComparision = StringComparison::Ordinal);

inline bool IsNotEmpty(std::string_view str) { return !str.empty(); }
inline bool IsEmpty(std::string_view str) { return str.empty(); }
bool IsBlank(std::string_view str);
inline bool IsNotBlank(std::string_view str) { return !IsBlank(str); }

bool ContainsIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string ToLower(std::string_view str);
std::string ToUpper(std::string_view str);
// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view str);
// Replaces every occurrence.
std::string Replace(std::string str, std::string_view from, std::string_view to);

}  // namespace StringExtensions
}  // namespace Vyx::Generic
