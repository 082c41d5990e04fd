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
std::string PercentEncoded(std::string_view text);

}  // namespace Promotion
