// The quality levels among which a device's profile chooses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/type_info.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine::Platform {

struct QualityLevel {
  static void Describe(Type<QualityLevel>& type);
  // Takes over the current level.
  void InitFrimQualitySettings();

  std::string Name;
  int AntiAliasing = 0;  // samples; 0 is off
};

// The desktop's renderer draws in one way only. A port adds its levels here, and reads `current`.
class QualitySettings : public Service {
 public:
  std::vector<QualityLevel> levels{{"Standard", 0}};
  size_t current = 0;
};

struct QualityLevelData {
  static constexpr std::string_view FileName = "QualityLevelData";

  static void Describe(Type<QualityLevelData>& type);
  // Logs and gives null when the resource is missing.
  static std::shared_ptr<QualityLevelData> Load();
  static QualityLevelData CreateFromQualitySettings();

  std::vector<QualityLevel> Levels;
};

}  // namespace Vyx::Engine::Platform
