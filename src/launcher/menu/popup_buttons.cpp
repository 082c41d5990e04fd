/*
 * Turns clicks into popup events. The settings button sends its event to the UI root's machine
 * alone, while the close button hides the top popup first and then broadcasts.
 */
#include "launcher/menu/popup_buttons.h"

#include "engine/core/type.h"
#include "launcher/menu/menu_events.h"

namespace Tovalinka {

void SettingsButton::Describe(Type<SettingsButton>& type) {
  type.Inject("UiControllerQuov", &SettingsButton::_uiController)
      .Method("ShowParentPoup", &SettingsButton::ShowParentPoup);
}

// This asks for the parental gate and not for the settings: the gate broadcasts ShowSettingsPopup
// itself once it is passed.
void SettingsButton::ShowParentPoup() const {
  FsmExtensions::SendEvent(_uiController->UiFsm(), MenuEvents::ShowParentPopup);
}

void CloseCurrentPopupButton::Describe(Type<CloseCurrentPopupButton>& type) {
  type.Inject("UiControllerQuov", &CloseCurrentPopupButton::_uiController)
      .Method("CloseCurrentPopup", &CloseCurrentPopupButton::CloseCurrentPopup);
}

void CloseCurrentPopupButton::CloseCurrentPopup() const {
  _uiController->HideCurrentPopup(true);
  FsmExtensions::Broadcast(MenuEvents::ClosePopup);
}

}  // namespace Tovalinka
