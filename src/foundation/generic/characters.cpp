#include "foundation/generic/characters.h"

#include <bit>

namespace Vyx::Generic::Characters {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Capitals {
  char32_t first, last;
  char32_t toLower;
};
constexpr Capitals kCapitals[] = {
    {U'A', U'Z', 32}, {U'À', U'Ö', 32}, {U'Ø', U'Þ', 32}, {U'А', U'Я', 32}, {U'Ѐ', U'Џ', 80}};

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > text.size() ||
        !std::ranges::all_of(text.substr(1, length - 1), IsContinuation)) {
      decoded += length == 0 ? lead : kReplacement;
      text.remove_prefix(1);
      continue;
    }
    char32_t c = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) c = c << 6 | (byte & 0x3F);
    decoded += c;
    text.remove_prefix(length);
  }
  return decoded;
}

std::string Encode(std::u32string_view text) {
  std::string encoded;
  for (const char32_t c : text) {
    const int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    encoded += static_cast<char>(following == 0 ? c : 0xFF80 >> following | c >> 6 * following);
    for (int i = following - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return encoded;
}

char32_t ToLower(char32_t c) {
  for (const auto& [first, last, toLower] : kCapitals) {
    if (c >= first && c <= last) return c + toLower;
  }
  return c;
}

char32_t ToUpper(char32_t c) {
  for (const auto& [first, last, toLower] : kCapitals) {
    if (c >= first + toLower && c <= last + toLower) return c - toLower;
  }
  return c;
}

bool IsLetter(char32_t c) { return ToLower(c) != ToUpper(c) || c == U'ß' || c == U'ÿ'; }

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A) ||
         std::u32string_view(U" \x85\xA0\u1680\u2028\u2029\u202F\u205F\u3000").find(c) != std::u32string_view::npos;
}

}  // namespace Vyx::Generic::Characters
