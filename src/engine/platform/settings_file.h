// The settings file: one JSON object of texts, holding the addresses, ids and keys that the app may use.
#pragma once

#include <filesystem>

#include "engine/platform/platform.h"

namespace engine {

using SettingsMap = decltype(Device::settings);

// Throws std::invalid_argument for anything but such an object.
SettingsMap ParseSettings(std::string_view text);
// A damaged file costs a log line: without its settings, the app talks to no one.
SettingsMap ReadSettingsFile(const std::filesystem::path& file);

}  // namespace engine
