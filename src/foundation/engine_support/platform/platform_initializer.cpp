#include "foundation/engine_support/platform/platform_initializer.h"

#include <unistd.h>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/image.h"
#include "foundation/build_utils/build_info.h"
#include "foundation/engine_support/platform/device.h"
#include "foundation/engine_support/platform/quality_levels.h"

namespace Vyx::Engine::Platform {

namespace {

void LogDevice(const Device& device) {
  const DeviceSettings& settings = device.Settings;
  LogInfo(
      "Device information:\nModelName = {}\nOS = {}\nScreenResolution = {}x{}, {} dpi\n"
      "EnableAntialiasing = {}\nShadowsType = {}\nQualityProfile = {}\nTarget FPS = {}",
      device.ModelName, EnumName(device.OS), CurrentDevice().screenSize.x, CurrentDevice().screenSize.y,
      CurrentDevice().dpi, settings.EnableAntialiasing ? "True" : "False", EnumName(settings.ShadowsType),
      settings.QualityProfile, settings.TargetFPS);
}

// What the engine offers, which may be less than the hardware could.
void LogSystem() {
  LogInfo(
      "System information:\nDeviceModel = {}\nMaxTextureSize = {}\nNonPowerOfTwoTextures = True\nOperatingSystem = "
      "{}\nProcessorCount = {}",
      CurrentDevice().model, Image::kMaxSide, CurrentDevice().system, std::thread::hardware_concurrency());
  std::string features = "RenderTargetCount = 1\n";
  for (const char* offered : {"ImageEffects", "RenderTextures"})
    features += fmt::format("Supports{} = True\n", offered);
  for (const char* lacking : {"3DTextures", "Accelerometer", "ComputeShaders", "Gyroscope", "Instancing",
                              "LocationService", "Shadows", "VertexPrograms", "Vibration"}) {
    features += fmt::format("Supports{} = False\n", lacking);
  }
  LogInfo("{}SupportsStencil = 0\nSystemMemorySize = {} MB\nSupportsRenderTextureFormat = RGBA8, ", features,
          sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

void Apply(const DeviceSettings& settings) {
  LogInfo("Device settings: {}", settings.ToString());
  auto& quality = Use<QualitySettings>();
  const auto level = std::ranges::find(quality.levels, settings.QualityProfile, &QualityLevel::Name);
  const std::ptrdiff_t index = level == quality.levels.end() ? -1 : level - quality.levels.begin();
  LogInfo("Quality level: {}", index);
  if (index >= 0) quality.current = index;
  Use<Clock>().targetFrameRate = settings.TargetFPS;
}

}  // namespace

void PlatformInitializer::OnCreate() {
  LogInfo("Build information:\n{}", BuildUtils::BuildInfo::AsString());
  LogDevice(Device::Instance());
  LogSystem();
  Apply(Device::Instance().Settings);
}

}  // namespace Vyx::Engine::Platform
