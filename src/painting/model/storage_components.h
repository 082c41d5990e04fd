// The components of the Storage pool: the services that outlive a scene. All are unique.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "painting/names.h"

namespace Tintwork {

class AudioMixerHolder;
class ConfigAsset;
class Loader;
class WindowController;

struct ConfigComponent {
  Ref<Tintwork::ConfigAsset> ConfigAsset;
};
struct LoaderComponent {
  Ref<Loader> value;
};
struct AudioMixerComponent {
  Ref<AudioMixerHolder> Instance;
};
struct WindowControllerComponent {
  std::shared_ptr<WindowController> value;
};
// A request to leave, which the scene's root answers on its next frame.
struct TargetScene {
  std::string TargetSceneName;
};

}  // namespace Tintwork
