/*
 * Picks one button at random, shows its prompt and waits. Holding that button for its full time
 * passes; pressing another, letting go early or sliding off it fails. Either way the popup is
 * closed through the UI controller, and a broadcast tells the state machines what follows.
 */
#include "launcher/menu/parental_popup_quov.h"

#include "engine/core/type.h"
#include "foundation/generic/enumerable_extensions.h"
#include "launcher/menu/menu_events.h"

namespace Tovalinka {

void ParentalPopupQuov::Describe(Type<ParentalPopupQuov>& type) {
  type.Inject("UiControllerQuov", &ParentalPopupQuov::_uiController)
      .Field("_buttons", &ParentalPopupQuov::_buttons)
      .Field("_text", &ParentalPopupQuov::_text)
      .Check(&ParentalPopupQuov::CheckButtons);
}

// OnStart picks a random element and uses it unchecked, so an empty list is refused while the
// content is read.
void ParentalPopupQuov::CheckButtons(Reader&) {
  if (_buttons.empty()) throw ContentError("a parental gate needs buttons");
}

void ParentalPopupQuov::OnStart() {
  _targetButton = EnumerableExtensions::RandomElement(_buttons);
  _text->text = _targetButton->PopupText();

  const auto fail = [this](ParentPopupButton&) { Fail(); };
  for (const auto& button : _buttons) {
    if (button != _targetButton) button->PointerDown.Connect(*this, fail);
  }
  _targetButton->TimeComplete.Connect(*this, [this] { Pass(); });
  _targetButton->PointerUp.Connect(*this, fail);
  // Leaving the button counts only after a press, so a pointer that merely passes over it does not
  // fail the gate.
  _targetButton->PointerDown.Connect(*this,
                                     [this, fail](ParentPopupButton& held) { held.PointerExit.Connect(*this, fail); });
}

void ParentalPopupQuov::Fail() {
  FsmExtensions::Broadcast(MenuEvents::ClosePopup);
  _uiController->HidePopup(*this, true);
}

void ParentalPopupQuov::Pass() {
  // Set before HidePopup because Hide reads it. On the way to the settings it holds back Hide's
  // ClosePopup, so that ShowSettingsPopup is the event sent; for a banner it stays false.
  _showSettings = !ShowBanner;
  _uiController->HidePopup(*this, ShowBanner);
  FsmExtensions::Broadcast(ShowBanner ? MenuEvents::ClosePopup : MenuEvents::ShowSettingsPopup);
  Succeeded.Raise();
}

// Being destroyed silences its handlers and its buttons' timers, so a gate ends only once.
void ParentalPopupQuov::Hide() {
  if (!_showSettings) FsmExtensions::Broadcast(MenuEvents::ClosePopup);
  Destroy(GetNode());
}

}  // namespace Tovalinka
