// Hands a story the animator that drives it, and the camera that it is seen through.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "painting/names.h"

namespace Tintwork {

class EnvironmentController : public Component {
 public:
  static void Describe(Type<EnvironmentController>& type);

  Ref<engine::Animator> Animator;
  Ref<Camera> MainCamera;
};

}  // namespace Tintwork
