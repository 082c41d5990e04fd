// The actions with which the UI root's state machine opens popups.
#pragma once

#include "engine/fsm/fsm_action.h"
#include "launcher/menu/ui_controller_quov.h"

namespace Tovalinka {

class FsmDependencyAction : public FsmAction {
 public:
  void OnCreate() override { SceneObject::Builder().BuildUp(*this); }
};

class ShowPopupFsmAction : public FsmDependencyAction {
 public:
  static void Describe(Type<ShowPopupFsmAction>& type);

  void OnEnter() override;

 private:
  Ref<UiControllerQuov> _uiController;
  Ref<PopupQuov> _popup;
};

class ShowParentpopupFsmAction : public ShowPopupFsmAction {};
class ShowSettingsPopupFsmAction : public ShowPopupFsmAction {};

}  // namespace Tovalinka
