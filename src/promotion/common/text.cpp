/*
 * Handles text byte by byte and without the locale, so results do not depend on the device's
 * language.
 */
#include "promotion/common/text.h"

#include <charconv>

#include <fmt/format.h>

namespace Promotion {

std::string LowerCase(std::string text) {
  // Bytes outside A to Z pass unchanged, which leaves UTF-8 sequences whole.
  for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

std::optional<int> ParseInteger(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it cannot use, so the end is checked too: " 42 " gives
  // 42, while "42x", "+4", an empty text and a number too large for int give nothing.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one piece means the result is never empty: "a,,b" gives "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// Without a slash, npos + 1 wraps to 0 and the whole text is returned.
std::string LastSegment(std::string_view address) { return std::string(address.substr(address.rfind('/') + 1)); }

std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    encoded += kPlain.find(c) != kPlain.npos ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
  }
  return encoded;
}

std::string EscapedAddress(std::string_view address) {
  constexpr std::string_view kNever = "\"<>\\^`{|}";
  std::string escaped;
  for (const char c : address) {
    // A percent sign counts as plain, so %20 is not escaped twice. Bytes beyond ASCII fail one of
    // the two comparisons whether char is signed or not.
    const bool plain = c > ' ' && c < 0x7f && kNever.find(c) == kNever.npos;
    escaped += plain ? std::string(1, c) : PercentEncoded({&c, 1});
  }
  return escaped;
}

}  // namespace Promotion
