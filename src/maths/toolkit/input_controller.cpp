/*
 * Declares TouchProvider as injected; Touches and Update both go straight to it.
 */
#include "maths/toolkit/input_controller.h"

#include "engine/core/type.h"

namespace Vyx::Toolkit {

void InputController::Describe(Type<InputController>& type) {
  type.Inject("TouchProvider", &InputController::TouchProvider);
}

}  // namespace Vyx::Toolkit
