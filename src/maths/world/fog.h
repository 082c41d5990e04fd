// The colour of the air. It tints the scenery with the time of day, and leaves the actors bright.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

class Fog : public Component {
 public:
  Color color;
};

// Keeps the sprite or mesh on its node in the colour of the scene's fog.
class Fogged : public Component {
 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  Ref<Fog> _fog;
};

}  // namespace Vyx::Arithmetic
