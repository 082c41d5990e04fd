/*
 * Entering the state registers the popup with the UI controller and finishes the action at once,
 * without waiting for the popup to close.
 */
#include "launcher/menu/fsm_actions.h"

#include "engine/core/type.h"

namespace Tovalinka {

void ShowPopupFsmAction::Describe(Type<ShowPopupFsmAction>& type) {
  type.Inject("UiControllerQuov", &ShowPopupFsmAction::_uiController).Field("Popup", &ShowPopupFsmAction::_popup);
}

void ShowPopupFsmAction::OnEnter() {
  _uiController->RegisterPopup(*_popup);
  Finish();
}

}  // namespace Tovalinka
