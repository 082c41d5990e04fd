// The texts of the whole app, by key and language. The table is read at its first use, from a copy in the data folder
// that is renewed whenever the shipped one has another version number.
#pragma once

#include <fmt/core.h>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/signal.h"
#include "launcher/names.h"

namespace Tovalinka {

namespace Localization {

inline constexpr auto kEnglish = "English";
inline constexpr auto kRussian = "Russian";
inline constexpr bool isActive = true;

// A key that the table lacks gives itself; an empty cell gives the first language's text.
std::string Get(const std::string& key);
inline std::string Localize(const std::string& key) { return Get(key); }
template <class... Args>
std::string Format(const std::string& key, const Args&... arguments) {
  return fmt::vformat(Get(key), fmt::make_format_args(arguments...));
}

// The current language. Setting it here stores it, but tells nobody.
std::string language();
void language(const std::string& name);
const std::vector<std::string>& knownLanguages();

// Falls back to English for a language that the table lacks, and always raises ChangeLanguage.
void SetLanguage(const std::string& name);
Signal<>& ChangeLanguage();

// Sets one cell, adding the language as a last column when it is new.
void Set(const std::string& language, const std::string& key, std::string text);
// The single-language form, which serves when there is no table: one entry, and a text resource of "key = value" lines.
void Set(const std::string& key, std::string value);
bool Load(const std::string& resource);

std::filesystem::path PathToPersistentFile();
// Replaces the copy, for the next start.
void UpdateLocalizationFile(ByteView bytes);

}  // namespace Localization

}  // namespace Tovalinka
