// Keeps its node's forward axis pointing at the main camera.
#pragma once

#include "engine/scene/component.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

class LookAtCamera : public Component {
 protected:
  void OnUpdate() override;
};

}  // namespace Vyx::Arithmetic
