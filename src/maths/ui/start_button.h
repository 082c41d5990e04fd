// Starts the level cycle, once, for a scene whose opening does not.
#pragma once

#include "foundation/scene_di/container.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

class StartButton : public SceneObject {
 public:
  static void Describe(Type<StartButton>& type);

  void OnClick() const;

  Ref<SceneDI::Container> Container;
};

}  // namespace Vyx::Arithmetic
