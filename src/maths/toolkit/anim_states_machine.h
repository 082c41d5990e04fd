// A behaviour for an animator's sub-machines, which runs actions once when one of them is left.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "maths/toolkit/names.h"

namespace Vyx::Toolkit {

class AnimStatesMachine : public StateBehaviour {
 public:
  // `machineName` is the machine's full path.
  void AddLeaveSingleHandler(const std::string& machineName, std::function<void()> action);

  void OnMachineExit(Animator& animator, int32_t pathHash) override;

 private:
  std::map<std::string, std::vector<std::function<void()>>> _actions;
};

}  // namespace Vyx::Toolkit
