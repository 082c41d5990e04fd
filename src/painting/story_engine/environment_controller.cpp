/*
 * Registers the component's two references by name, so that content can fill them in.
 */
#include "painting/story_engine/environment_controller.h"

#include "engine/core/type.h"

namespace Tintwork {

void EnvironmentController::Describe(Type<EnvironmentController>& type) {
  type.Field("Animator", &EnvironmentController::Animator).Field("MainCamera", &EnvironmentController::MainCamera);
}

}  // namespace Tintwork
