// Logs the build, the device and the system, and applies the device profile's quality level and frame rate.
#pragma once

#include "engine/scene/component.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine::Platform {

class PlatformInitializer : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace Vyx::Engine::Platform
