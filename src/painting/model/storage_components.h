// The components of the Storage pool: the services that outlive a scene. All are unique.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "painting/names.h"

namespace Tintwork {

class AudioMixerHolder;
class ConfigAsset;
class Loader;
class WindowController;

struct ConfigComponent {
  static constexpr std::string_view kComponentName = "Tintwork.Components.ConfigComponent";
  Ref<Tintwork::ConfigAsset> ConfigAsset;
};
struct LoaderComponent {
  static constexpr std::string_view kComponentName = "LoaderComponent";
  Ref<Loader> value;
};
struct AudioMixerComponent {
  static constexpr std::string_view kComponentName = "Tintwork.AudioMixerComponent";
  Ref<AudioMixerHolder> Instance;
};
struct WindowControllerComponent {
  static constexpr std::string_view kComponentName = "WindowControllerComponent";
  std::shared_ptr<WindowController> value;
};
// A request to leave, which the scene's root answers on its next frame.
struct TargetScene {
  static constexpr std::string_view kComponentName = "Tintwork.Levels.TargetScene";
  std::string TargetSceneName;
};

}  // namespace Tintwork
