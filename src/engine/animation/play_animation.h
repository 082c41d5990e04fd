// A state machine's action: plays a state of a node's Animator, or a clip of its ClipPlayer, and finishes after one
// pass.
#pragma once

#include "engine/core/task.h"
#include "engine/fsm/fsm_action.h"

namespace engine {

class PlayAnimation : public FsmAction {
 public:
  static void Describe(Type<PlayAnimation>& type);
  void Check() const override;
  void OnEnter() override;

 private:
  Task<> FinishAfterPass();
  bool IsPlaying() const;

  Ref<Node> _target;
  std::string _name;
};

}  // namespace engine
