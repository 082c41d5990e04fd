// The little text handling that the protocols need. Letters are ASCII ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Promotion {

std::string LowerCase(std::string text);
std::optional<int> ParseInteger(std::string_view text);
// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
// Everything after the last slash, a query included.
std::string LastSegment(std::string_view address);
// For one part of an address: a path segment, or a name or value of the query.
std::string PercentEncoded(std::string_view text);
// For a whole address, or the path and query of one: escapes only what may not stand in an address at all, such as
// blanks and bytes beyond ASCII, and keeps the delimiters and the escapes that are there.
std::string EscapedAddress(std::string_view address);

}  // namespace Promotion
