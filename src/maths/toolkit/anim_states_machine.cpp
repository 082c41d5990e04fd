/*
 * Keeps actions by machine name, and runs those whose name hashes to the path being left.
 */
#include "maths/toolkit/anim_states_machine.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"

namespace Vyx::Toolkit {

void AnimStatesMachine::AddLeaveSingleHandler(const std::string& machineName, std::function<void()> action) {
  _actions[machineName].push_back(std::move(action));
}

void AnimStatesMachine::OnMachineExit(Animator& animator, int32_t pathHash) {
  for (auto& [name, actions] : _actions) {
    if (StringHash(name) != pathHash) continue;
    // The list is emptied before it runs, so an action that registers itself again waits for the
    // next exit.
    for (const auto& action : std::exchange(actions, {})) action();
    return;
  }
  LogInfo("Не заданы Actions для {}", animator.Name());
}

}  // namespace Vyx::Toolkit
