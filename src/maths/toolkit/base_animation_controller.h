// The base of every animated figure's controller. It binds the figure's XML sound events to its animator's states,
// and lets code set the animator's flags and wait for its states.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/engine_support/animator_state_handler.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/toolkit/anim_states_machine.h"
#include "maths/toolkit/animation_event.h"

namespace Vyx::Toolkit {

class BaseAnimationController : public SceneObject {
 public:
  static void Describe(Type<BaseAnimationController>& type);

  // The first on its node or below.
  Ref<Animator> GetAnimator();
  // Initialises the controller if that is still to do, and throws when it cannot be.
  AnimatorStateHandler& Handler();
  void SetFlag(std::string_view name, bool value = true) { Handler()[std::string(name)] = value; }

  // Raised whenever the state with this full path is left.
  Signal<>& StateLeft(const std::string& path);
  // Raised when that sub-machine is next left. It must carry the behaviour AnimStatesMachine.
  Signal<>& MachineLeft(const std::string& path);
  void AddLeaveStateMachineSingleAction(const std::string& machineName, const std::function<void()>& action);

  void TryInit();
  // The next frame reads the sound events again, and drops every handler.
  void Reinitialize() { _inited = false; }
  virtual void ReactAction() {}
  void RestoreFromBackup();

  std::vector<std::shared_ptr<IAnimationEvent>> AnimationEvents;

 protected:
  // An override calls this one first.
  virtual void Init();
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void RaiseOnLeaving(const std::string& path, Signal<>& signal);

  Ref<Animator> _animator;
  bool _inited = false;
  std::vector<Ref<AnimStatesMachine>> _statesMachines;
  std::optional<std::string> _soundEvents;  // the file's name, when it is not the template's
  bool _randomize = true;                   // feeds the animator's parameter "Random"
  std::optional<AnimatorStateHandler> _handler;
  std::map<std::string, Signal<>> _stateLeft;
  std::map<std::string, Signal<>> _machineLeft;
  std::set<std::string> _watchedMachines;
};

}  // namespace Vyx::Toolkit
