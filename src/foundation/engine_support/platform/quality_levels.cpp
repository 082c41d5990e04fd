/*
 * Copies the quality levels of the shared settings into plain data, and loads such data from the
 * resources. A level can only copy whichever level is current, so CreateFromQualitySettings moves
 * the shared index through the list to reach them all.
 */
#include "foundation/engine_support/platform/quality_levels.h"

#include "engine/core/log.h"
#include "engine/core/type.h"

namespace Vyx::Engine::Platform {

void QualityLevel::Describe(Type<QualityLevel>& type) {
  type.Field("Name", &QualityLevel::Name).Field("AntiAliasing", &QualityLevel::AntiAliasing);
}

// Replaces both fields, and throws when the current index is outside the list.
void QualityLevel::InitFrimQualitySettings() {
  *this = Use<QualitySettings>().levels.at(Use<QualitySettings>().current);
}

void QualityLevelData::Describe(Type<QualityLevelData>& type) { type.Field("Levels", &QualityLevelData::Levels); }

std::shared_ptr<QualityLevelData> QualityLevelData::Load() {
  auto data = TryLoad<QualityLevelData>(FileName);
  if (!data) LogInfo("Can't load '{}' from resources.", FileName);
  return data;
}

QualityLevelData QualityLevelData::CreateFromQualitySettings() {
  auto& settings = Use<QualitySettings>();
  // The loop counts with the shared index itself and leaves it one past the end, at 3 for three
  // levels. Without putting it back, the next reader would find no such level.
  const size_t remembered = settings.current;
  QualityLevelData data;
  for (settings.current = 0; settings.current < settings.levels.size(); ++settings.current) {
    LogInfo("Dump quality settings: {}", settings.levels[settings.current].Name);
    data.Levels.emplace_back().InitFrimQualitySettings();
  }
  settings.current = remembered;
  return data;
}

}  // namespace Vyx::Engine::Platform
