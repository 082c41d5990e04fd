/*
 * Writes the build, the device and the system to the log when the component is created, and then
 * puts the device's settings into force. The report on the device and Apply read the same shared
 * profile, so what is logged is what gets applied. Apply works through two shared services: it
 * selects the current quality level and sets the clock's target frame rate.
 */
#include "foundation/engine_support/platform/platform_initializer.h"

#include <sys/utsname.h>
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

// Draws on two sources: the model, system and settings come from the profile, the screen's size
// and density from the running device.
void LogDevice(const Device& device) {
  const DeviceSettings& settings = device.Settings;
  LogInfo(
      "Device information:\nModelName = {}\nOS = {}\nScreenResolution = {}x{}, {} dpi\n"
      "EnableAntialiasing = {}\nShadowsType = {}\nQualityProfile = {}\nTarget FPS = {}",
      device.ModelName, EnumName(device.OS), CurrentDevice().screenSize.x, CurrentDevice().screenSize.y,
      CurrentDevice().dpi, settings.EnableAntialiasing ? "True" : "False", EnumName(settings.ShadowsType),
      settings.QualityProfile, settings.TargetFPS);
}

using Items = std::vector<std::pair<std::string_view, std::string>>;

// A line for each item.
std::string Listed(const Items& items) {
  std::string text;
  // The line break goes before every item but the first, so none trails at the end: the pairs a, 1
  // and b, 2 give "a = 1", a break, and "b = 2".
  for (const auto& [name, value] : items) text += fmt::format("{}{} = {}", text.empty() ? "" : "\n", name, value);
  return text;
}

std::string HostName() {
  // gethostname need not terminate a name that it cuts short. The buffer starts out as zeros and
  // its last byte is withheld from the call, so at most 255 characters are written and a
  // terminator always remains.
  char name[256] = {};
  return gethostname(name, sizeof name - 1) == 0 ? name : "";
}

std::string ProcessorType() {
  utsname system{};
  // The machine field names the hardware's architecture, such as x86_64. A failed call gives an
  // empty text, and the item is still listed.
  return uname(&system) == 0 ? system.machine : "";
}

// What the engine offers, which may be less than the hardware could. Its graphics device is known only to the
// renderer, and so is left out.
void LogSystem() {
  // The processor count can read 0, which is what hardware_concurrency gives when it can't tell.
  LogInfo("System information:\n{}", Listed({{"DeviceModel", CurrentDevice().model},
                                             {"DeviceName", HostName()},
                                             {"DeviceType", "Desktop"},
                                             {"MaxTextureSize", std::to_string(Image::kMaxSide)},
                                             {"NonPowerOfTwoTextures", "True"},
                                             {"OperatingSystem", CurrentDevice().system},
                                             {"ProcessorCount", std::to_string(std::thread::hardware_concurrency())},
                                             {"ProcessorType", ProcessorType()}}));
  // The product is taken before the shift, which turns bytes into megabytes and rounds down:
  // 4194304 pages of 4096 bytes are 17179869184 bytes, or 16384 MB.
  const auto megabytes = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20;
  // All but the memory size are fixed texts, so they must be edited by hand when the engine's
  // abilities change.
  LogInfo("{}", Listed({{"RenderTargetCount", "1"},
                        {"Supports3DTextures", "False"},
                        {"SupportsAccelerometer", "False"},
                        {"SupportsComputeShaders", "False"},
                        {"SupportsGyroscope", "False"},
                        {"SupportsImageEffects", "True"},
                        {"SupportsInstancing", "False"},
                        {"SupportsLocationService", "False"},
                        {"SupportsRenderTextures", "True"},
                        {"SupportsShadows", "False"},
                        {"SupportsStencil", "0"},
                        {"SupportsVertexPrograms", "False"},
                        {"SupportsVibration", "False"},
                        {"SystemMemorySize", fmt::format("{} MB", megabytes)},
                        {"SupportsRenderTextureFormat", "RGBA8, "}}));
}

void Apply(const DeviceSettings& settings) {
  LogInfo("Device settings: {}", settings.ToString());
  auto& quality = Use<QualitySettings>();
  const auto level = std::ranges::find(quality.levels, settings.QualityProfile, &QualityLevel::Name);
  // Signed, so that -1 can stand for a profile whose name is not among the levels. With "Standard"
  // as the only level, "Standard" gives 0 and "High" gives -1.
  const std::ptrdiff_t index = level == quality.levels.end() ? -1 : level - quality.levels.begin();
  LogInfo("Quality level: {}", index);
  // An unknown profile keeps the current level. Stored in the unsigned index, -1 would become a
  // huge number that is past the end of the levels. The frame rate below is applied in either
  // case.
  if (index >= 0) quality.current = index;
  Use<Clock>().targetFrameRate = settings.TargetFPS;
}

}  // namespace

void PlatformInitializer::OnCreate() {
  // Needs no device profile and so comes first: it is logged even if building the profile throws.
  LogInfo("Build information:\n{}", BuildUtils::BuildInfo::AsString());
  LogDevice(Device::Instance());
  LogSystem();
  Apply(Device::Instance().Settings);
}

}  // namespace Vyx::Engine::Platform
