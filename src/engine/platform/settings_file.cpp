/*
 * Parses settings strictly but reads them leniently: whatever exception parsing throws becomes a
 * log line and an empty map.
 */
#include "engine/platform/settings_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {

SettingsMap ParseSettings(std::string_view text) {
  // With exceptions off, broken syntax gives a discarded value, which is no object either.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) throw std::invalid_argument("it is not a JSON object");
  SettingsMap settings;
  for (const auto& [key, value] : json.items()) {
    // One wrong value rejects everything: {"a": "x", "b": 5} yields no "a" either.
    if (!value.is_string()) throw std::invalid_argument(fmt::format("the value of \"{}\" is not a text", key));
    settings[key] = value.get<std::string>();
  }
  return settings;
}

SettingsMap ReadSettingsFile(const std::filesystem::path& file) {
  try {
    return ParseSettings(ReadFile(file));
  } catch (const std::exception& error) {
    LogError("The settings file {} is ignored: {}", file.string(), error.what());
    return {};
  }
}

}  // namespace engine
