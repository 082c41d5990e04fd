// One thing that a state machine does in a state. Register a subclass like a component, and content can name it.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class StateMachine;

class FsmAction : public Object {
 public:
  // When the machine's document has been read. Throws ContentError.
  virtual void Check() const {}
  // Once, when the machine is created.
  virtual void OnCreate() {}
  // The state's next action waits until this one calls Finish, here or later.
  virtual void OnEnter() = 0;
  // When the state is left, if it was entered. Tasks started on the action are cancelled then.
  virtual void OnExit() {}

  // Does nothing once the state has been left.
  void Finish();

  StateMachine& Machine() const;

 private:
  friend class StateMachine;
  Ref<StateMachine> _machine;
};

}  // namespace engine
