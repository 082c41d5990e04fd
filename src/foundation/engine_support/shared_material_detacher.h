// Gives its node's renderer a material of its own, which goes with the renderer.
#pragma once

#include "engine/render/renderer.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine {

class SharedMaterialDetacher : public Component {
 protected:
  void OnCreate() override {
    if (const auto renderer = Get<Renderer>()) renderer->OwnMaterial();
  }
};

}  // namespace Vyx::Engine
