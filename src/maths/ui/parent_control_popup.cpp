/*
 * Picks one button at random as the right one and names it in the text. Holding it until its timer
 * ends passes the gate; pressing another, or letting go early, hides the popup. Each button
 * reports through its callbacks and TimeComplete signal, which OnStart wires up. Passing either
 * raises Succes for a listener or leads on to the settings.
 */
#include "maths/ui/parent_control_popup.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "foundation/generic/enumerable_extensions.h"
#include "foundation/generic/string_extensions.h"
#include "launcher/localization/localization.h"

namespace Vyx::Arithmetic {

void ParentalButton::Describe(Type<ParentalButton>& type) {
  type.Field("_button", &ParentalButton::_button)
      .Field("_locKey", &ParentalButton::_locKey)
      .Field("_timerTime", &ParentalButton::_timerTime);
}

std::string ParentalButton::PopupText() const {
  // With a time of 2 the {n} in the localized text becomes 2, so the text follows the timer's
  // setting.
  return StringExtensions::Replace(Tovalinka::Localization::Get(_locKey), "{n}", fmt::to_string(_timerTime));
}

void ParentalButton::OnPopupHide() {
  TimeComplete.Clear();
  _timer.Cancel();
  // Clearing the flag makes a release after this point do nothing, so it does not ask the popup to
  // hide again.
  IsPoinerDown = false;
}

void ParentalButton::OnPointerDown(const PointerEvent&) {
  // OnStart sets this callback on the wrong buttons alone, so they never start a timer.
  if (OnWrongButtonDown) return OnWrongButtonDown();
  IsPoinerDown = true;
  _timer = Start(*this, After(_timerTime, [this] { TimeComplete.Raise(); }));
}

void ParentalButton::Release() {
  _timer.Cancel();
  // The exchange lets one press report one release, even when both a pointer exit and a pointer up
  // arrive.
  if (std::exchange(IsPoinerDown, false) && OnRightButtonUp) OnRightButtonUp();
}

void ParentControlPopup::Describe(Type<ParentControlPopup>& type) {
  type.Inject("UiController", &ParentControlPopup::UiController)
      .Field("_text", &ParentControlPopup::_text)
      .Field("_faderImage", &ParentControlPopup::_faderImage)
      .Field("_buttons", &ParentControlPopup::_buttons);
}

void ParentControlPopup::OnStart() {
  const Ref<ParentalButton> target = EnumerableExtensions::RandomElement(_buttons);
  _text->text = target->PopupText();
  target->TimeComplete.Connect(*this, [this] { OnTimeComplete(); });
  for (const auto& button : _buttons) {
    (button == target ? button->OnRightButtonUp : button->OnWrongButtonDown) = [this] { Hide(); };
  }
}

void ParentControlPopup::Hide() {
  // Otherwise a hand laid on all the buttons would pass a gate that is closing.
  for (const auto& button : _buttons) button->OnPopupHide();
  FsmPopup::Hide();
}

void ParentControlPopup::OnTimeComplete() const {
  // The listener has to be connected before the hold ends, because its presence decides between
  // the two outcomes.
  if (Succes.HasHandlers()) {
    Succes.Raise();
    UiController->HideCurrentPopup();
  } else {
    ShowSettingsPopupByFsm();
    _faderImage->color = Color::Clear();
  }
}

}  // namespace Vyx::Arithmetic
