// What the desktop tells of its user: the standard folders, the language and the settings file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/platform.h"

namespace engine {

// Gives an environment variable; empty when it is not set.
using Environment = std::function<std::string(const char* name)>;

std::string ProcessEnvironment(const char* name);

struct DesktopChoices {
  std::string appName;                 // of the app's own folder within each standard one
  std::filesystem::path dataFolder;    // when set, the cache and the exported pictures go below it too
  std::filesystem::path settingsFile;  // when set, read in place of the standard one
};

// Throws std::runtime_error when there is nowhere to keep the data.
Device DesktopDevice(const DesktopChoices& choices, const Environment& environment = ProcessEnvironment);

}  // namespace engine
