// Between the state machines and a game: injected actions, and buttons that broadcast an event.
#pragma once

#include <string>

#include "engine/fsm/fsm_action.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/toolkit/names.h"

namespace Vyx::Toolkit {

class FsmStateDependencyAction : public FsmAction {
 public:
  void OnCreate() override { SceneObject::Builder().BuildUp(*this); }
};

// Does its one thing, and finishes.
class FsmStep : public FsmStateDependencyAction {
 public:
  void OnEnter() override {
    Perform();
    Finish();
  }

 private:
  virtual void Perform() {}
};

class FsmSender : public SceneObject {
 public:
  static void Describe(Type<FsmSender>& type);

  void OnClick() const;

 private:
  std::string _eventName;
};

class FsmSenderEnum : public FsmSender {};

}  // namespace Vyx::Toolkit
