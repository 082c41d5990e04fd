// Waits that end when a controller's animator next leaves a state, or with `stateMachine` a sub-machine, by full path.
#pragma once

#include <string>

#include "engine/core/waits.h"
#include "maths/toolkit/base_animation_controller.h"
#include "words/names.h"

namespace Vyx::Puzzle {

inline Task<> WaitForAnimationComplete(BaseAnimationController& controller, const std::string& name,
                                       bool stateMachine = false) {
  return AsTask(stateMachine ? controller.MachineLeft(name) : controller.StateLeft(name));
}

inline Task<> WaitForCreatureAnim(BaseAnimationController& controller, const std::string& name,
                                  bool stateMachine = false) {
  return WaitForAnimationComplete(controller, name, stateMachine);
}

inline Task<> WaitForCutSceneAnim(BaseAnimationController& controller, const std::string& name,
                                  bool stateMachine = false) {
  return WaitForAnimationComplete(controller, name, stateMachine);
}

inline Task<> WaitForFaderComplete(BaseAnimationController& controller, const std::string& state) {
  return WaitForAnimationComplete(controller, state);
}

}  // namespace Vyx::Puzzle
