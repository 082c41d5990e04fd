/*
 * Picks one of several buttons at random and lets the user through when that one is held long
 * enough. Each button runs its own timer and reports through signals, which the popup connects
 * once, in OnStart. Success goes to the listeners of Succes if there are any, and otherwise asks
 * for the settings by a broadcast.
 */
#include "words/word_ui/parent_control_popup.h"

#include "engine/core/clock.h"
#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"
#include "foundation/generic/enumerable_extensions.h"
#include "foundation/generic/string_extensions.h"
#include "launcher/localization/localization.h"

namespace Vyx::Puzzle {

void ParentalButton::Describe(Type<ParentalButton>& type) {
  type.Field("_locKey", &ParentalButton::_locKey).Field("_clickTime", &ParentalButton::_clickTime);
}

std::string ParentalButton::PopupText() const {
  return StringExtensions::Replace(Tovalinka::Localization::Get(_locKey), "{n}", fmt::to_string(_clickTime));
}

// Sliding off the button comes here without raising Up, so the hold starts again from zero, and
// only with a new press.
void ParentalButton::ResetTimer() {
  _timer = IsPoinerDown = false;
  _time = 0;
}

void ParentalButton::OnPointerDown(const PointerEvent&) {
  _timer = IsPoinerDown = true;
  Down.Raise();
}

void ParentalButton::OnPointerUp(const PointerEvent&) {
  ResetTimer();
  Up.Raise();
}

void ParentalButton::OnUpdate() {
  if (!_timer) return;
  _time += DeltaTime();
  if (_time < _clickTime) return;
  // Stopped before the signal, so that one hold succeeds once: with a time of 2 the first frame at
  // or past two seconds raises it, and later frames return at the top.
  _timer = false;
  Succed.Raise();
}

void ParentControlPopup::Describe(Type<ParentControlPopup>& type) {
  type.Field("_text", &ParentControlPopup::_text)
      .Field("_faderImage", &ParentControlPopup::_faderImage)
      .Field("_buttons", &ParentControlPopup::_buttons);
}

void ParentControlPopup::HidePopup() { BroadcastEvent(HidePopupAction); }

void ParentControlPopup::OnStart() {
  _targetButton = EnumerableExtensions::RandomElement(_buttons);
  _text->text = _targetButton->PopupText();
  _targetButton->Succed.Connect(*this, [this] { TargetButtonOnSucced(); });
  WrongButtonClick();
}

void ParentControlPopup::WrongButtonClick() {
  for (const auto& button : _buttons) {
    // The target's press starts the hold and must not close the popup. Its release does, like that
    // of the others, so letting go early fails.
    if (button != _targetButton) button->Down.Connect(*this, HidePopup);
    button->Up.Connect(*this, HidePopup);
  }
}

void ParentControlPopup::TargetButtonOnSucced() const {
  if (Succes.HasHandlers()) {
    HidePopup();
    return Succes.Raise();
  }
  BroadcastEvent(ShowSettingsPopup);
  _faderImage->color = Color::Clear();
}

}  // namespace Vyx::Puzzle
