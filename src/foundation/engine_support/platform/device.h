// The profile of the device: guessed at its first use, then overridden by the first matching row of the device
// database.
#pragma once

#include <string>

#include "engine/core/enum_table.h"
#include "engine/core/service.h"
#include "engine/core/type_info.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine::Platform {

enum class OperatingSystem { iOS, Android, Unknown };
enum class ShadowsType { MultiBlob, Rendered };
enum class ScreenResolution { SD, HD, SHD };

inline EnumTable<OperatingSystem> DescribeEnum(OperatingSystem) {
  return NamesFrom(OperatingSystem::iOS, {"iOS", "Android", "Unknown"});
}
inline EnumTable<ShadowsType> DescribeEnum(ShadowsType) {
  return NamesFrom(ShadowsType::MultiBlob, {"MultiBlob", "Rendered"});
}

struct DeviceSettings {
  static void Describe(Type<DeviceSettings>& type);
  std::string ToString() const;

  bool EnableAntialiasing = false;
  Platform::ShadowsType ShadowsType = Platform::ShadowsType::Rendered;  // the renderer can always draw into textures
  std::string QualityProfile;
  int TargetFPS = 60;
};

class Device : public Service {
 public:
  static constexpr std::string_view DefaultDeviceDatabasePath = "Config/Generated/DeviceDatabase.csv";

  Device();
  static Device& Instance() { return Use<Device>(); }

  const std::string ModelName;
  const OperatingSystem OS = OperatingSystem::Android;
  DeviceSettings Settings;

 private:
  void ChooseQualityProfile();
  void ApplyDatabase();
};

}  // namespace Vyx::Engine::Platform
