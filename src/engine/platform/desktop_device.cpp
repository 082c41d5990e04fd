/*
 * Builds the Device for a desktop run from environment variables, the user's folder notes and a
 * settings file. The folders come first, either below one chosen folder or in the standard places,
 * then the settings, then the values that hold in both cases. The environment comes in as a
 * function, so a caller can supply its own.
 */
#include "engine/platform/desktop_device.h"

#include <cstdlib>
#include <random>
#include <sstream>
#include <stdexcept>

#include "engine/platform/settings_file.h"
#include "engine/platform/virtual_platform.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The standard has a relative path in these variables ignored. Empty when there is no home either.
fs::path StandardFolder(const Environment& environment, const char* variable, const char* belowHome) {
  const fs::path chosen = environment(variable);
  const fs::path home = environment("HOME");
  return chosen.is_absolute() ? chosen : home.empty() ? fs::path() : home / belowHome;
}

// Desktops name this folder in the user's language, and note it as: XDG_PICTURES_DIR="$HOME/name"
fs::path PicturesFolder(const Environment& environment, const fs::path& configFolder) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME";
  std::istringstream lines(TryReadFile(configFolder / "user-dirs.dirs").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(kKey)) continue;
    // The path ends at the line's last quote. If the closing one is missing, rfind finds the
    // opening quote at 17, and 17 - 18 wraps round to npos, which takes the rest of the line.
    const std::string path = line.substr(kKey.size(), line.rfind('"') - kKey.size());
    // With HOME as /home/me, "$HOME/Bilder" becomes /home/me/Bilder. Other relative paths are
    // passed over.
    if (path.starts_with(kHome)) return environment("HOME") + path.substr(kHome.size());
    if (path.starts_with('/')) return path;
  }
  return StandardFolder(environment, "XDG_PICTURES_DIR", "Pictures");
}

// "ru_RU" from "ru_RU.UTF-8".
std::string UserLocale(const Environment& environment) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = environment(variable);
    const std::string locale = value.substr(0, value.find_first_of(".@"));
    // These ask for no language, so the search ends here: LC_ALL=C is not overruled by a LANG of
    // ru_RU. An empty variable lets the next one decide.
    if (locale == "C" || locale == "POSIX") break;
    if (!locale.empty()) return locale;
  }
  return Device().locale;
}

}  // namespace

std::string ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

Device DesktopDevice(const DesktopChoices& choices, const Environment& environment) {
  const fs::path config = StandardFolder(environment, "XDG_CONFIG_HOME", ".config");
  Device device;
  if (!choices.dataFolder.empty()) {
    device = VirtualPlatform::DeviceIn(fs::absolute(choices.dataFolder));
  } else {
    const fs::path data = StandardFolder(environment, "XDG_DATA_HOME", ".local/share");
    // Reached only when XDG_DATA_HOME holds no absolute path and HOME is empty too.
    if (data.empty()) throw std::runtime_error("there is no home folder to keep the data in: name one with --data-dir");
    device = VirtualPlatform::DeviceIn(data / choices.appName);
    const fs::path cache = StandardFolder(environment, "XDG_CACHE_HOME", ".cache");
    const fs::path pictures = PicturesFolder(environment, config);
    // With XDG_DATA_HOME set but no home, these may be empty; the folders that DeviceIn chose then
    // stay.
    if (!cache.empty()) device.cacheFolder = cache / choices.appName;
    if (!pictures.empty()) device.picturesFolder = pictures;
  }

  const fs::path standardSettings = config / choices.appName / "settings.json";
  // With an error code, exists answers false where it would otherwise throw, so a folder that
  // can't be looked into counts as having no settings.
  std::error_code unreadable;
  if (!choices.settingsFile.empty()) {
    // A file that was asked for is read without checking that it exists; the standard one is
    // optional.
    device.settings = ReadSettingsFile(choices.settingsFile);
  } else if (!config.empty() && fs::exists(standardSettings, unreadable)) {
    device.settings = ReadSettingsFile(standardSettings);
  }
  // Set last, because DeviceIn replaces the whole device above.
  device.locale = UserLocale(environment);
  device.seed = std::random_device()();
  device.hasSound = true;
  return device;
}

}  // namespace engine
