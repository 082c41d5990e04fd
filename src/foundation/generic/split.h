// Cutting a text into pieces and lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vyx::Generic::StringExtensions {

// At every one of the separators. Empty pieces are kept, so there is always at least one.
inline std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (separators.find(c) == std::string_view::npos) {
      pieces.back() += c;
    } else {
      pieces.emplace_back();
    }
  }
  return pieces;
}

inline std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators) {
  auto pieces = Split(text, separators);
  std::erase(pieces, "");
  return pieces;
}

// A line break at the very end starts no further line.
inline std::vector<std::string> Lines(std::string_view text) {
  auto lines = Split(text, "\n");
  if (lines.back().empty()) lines.pop_back();
  for (auto& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

}  // namespace Vyx::Generic::StringExtensions
