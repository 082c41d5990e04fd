/*
 * Builds the device's profile while Device is being constructed. The quality profile starts as the
 * name of the first known level, and the database is applied after it, so that a matching row has
 * the last word. The database is a table whose first row names the columns; each later row pairs a
 * pattern for the model name with settings. Without the database, the settings stay as they were.
 */
#include "foundation/engine_support/platform/device.h"

#include <regex>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/engine_support/platform/quality_levels.h"
#include "foundation/engine_support/resource_reader.h"
#include "foundation/generic/config/csv_utils.h"
#include "foundation/generic/reflection_utils.h"

namespace Vyx::Engine::Platform {

namespace {

// Case is ignored, and the anchors tie the pattern to the ends of the name: "tab" does not match
// "Tab 7", but "tab.*" does. An empty pattern matches only an empty name.
bool Matches(const std::string& model, const std::string& pattern) {
  try {
    // The regex constructor throws on a malformed pattern. That row then counts as no match, and
    // the search goes on with the next one.
    return std::regex_search(model, std::regex("^" + pattern + "$", std::regex::icase));
  } catch (const std::regex_error&) {
    LogWarning("The device database has a bad pattern: {}", pattern);
    return false;
  }
}

}  // namespace

void DeviceSettings::Describe(Type<DeviceSettings>& type) {
  type.Field("EnableAntialiasing", &DeviceSettings::EnableAntialiasing)
      .Field("ShadowsType", &DeviceSettings::ShadowsType)
      .Field("QualityProfile", &DeviceSettings::QualityProfile)
      .Field("TargetFPS", &DeviceSettings::TargetFPS);
}

std::string DeviceSettings::ToString() const {
  return fmt::format("Enable antialiasing: {}\nShadowsType: {}\nQualityProfile: {}\nTarget FPS: {}",
                     EnableAntialiasing ? "True" : "False", EnumName(ShadowsType), QualityProfile, TargetFPS);
}

Device::Device() : ModelName(CurrentDevice().model) {
  ChooseQualityProfile();
  ApplyDatabase();
}

void Device::ChooseQualityProfile() {
  // Throws when there are no levels at all, so the list must never be emptied.
  Settings.QualityProfile = Use<QualitySettings>().levels.at(0).Name;
  const auto data = QualityLevelData::Load();
  if (!data || !Settings.EnableAntialiasing) return;
  const auto smooth = std::ranges::find_if(data->Levels, &QualityLevel::AntiAliasing);
  if (smooth != data->Levels.end()) Settings.QualityProfile = smooth->Name;
}

void Device::ApplyDatabase() {
  const auto file = ResourceReader().TryOpenFile(std::string(DefaultDeviceDatabasePath));
  if (!file) return LogWarning("Device database not loaded");
  const Config::StringTable table = Config::CsvUtils::LoadTable(*file);
  for (size_t row = 1; row < table.size(); ++row) {
    if (std::ranges::all_of(table[row], StringExtensions::IsBlank)) continue;
    ReflectionUtils::Dictionary cells;
    // A row may be shorter or longer than the header, and what has no counterpart is ignored: with
    // 5 names and 3 cells, the first 3 names get a value.
    for (size_t column = 0; column < std::min(table[0].size(), table[row].size()); ++column) {
      cells.emplace(StringExtensions::Trim(table[0][column]), StringExtensions::Trim(table[row][column]));
    }
    if (!Matches(ModelName, cells["ModelName"])) continue;
    ReflectionUtils::InitObjectFromDictionary<ShadowsType>(Settings, cells);
    // The first match ends the search, so a row for one model must stand above a row with a wider
    // pattern that also fits it.
    return LogInfo("Loaded additional device information from device database");
  }
}

}  // namespace Vyx::Engine::Platform
