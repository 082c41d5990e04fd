// The characters of UTF-8 texts, whatever the process's locale. Case and letters cover Latin-1 and Cyrillic.
#pragma once

#include <string>
#include <string_view>

namespace Vyx::Generic::Characters {

// A byte that is part of no character gives U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

char32_t ToLower(char32_t c);
char32_t ToUpper(char32_t c);
bool IsLetter(char32_t c);
bool IsWhiteSpace(char32_t c);

}  // namespace Vyx::Generic::Characters
