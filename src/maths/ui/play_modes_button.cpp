/*
 * Toggles the difficulty panel: a tap closes it when shown and otherwise broadcasts the configured
 * event. The panel answers through SetShown, which ends the wait for the next tap.
 */
#include "maths/ui/play_modes_button.h"

#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"

namespace Vyx::Arithmetic {

void PlayModesButton::Describe(Type<PlayModesButton>& type) {
  type.Inject("UiController", &PlayModesButton::UiController)
      .Field("_eventName", &PlayModesButton::_eventName)
      .Field("_arrowRectTransform", &PlayModesButton::_arrowRectTransform)
      .Method("OnClick", &PlayModesButton::OnClick);
}

void PlayModesButton::OnClick() {
  // Set before either branch, so a second tap during the slide is dropped.
  if (std::exchange(_showing, true)) return;
  if (_shown) return UiController->HideGameModesPopup();
  BroadcastEvent(_eventName);
}

void PlayModesButton::SetShown(bool shown) {
  _shown = shown;
  // Computed from the scale saved at start, so repeated calls do not add up: shown flips y, hidden
  // restores it.
  _arrowRectTransform->SetLocalScale(_startScale * Vec3(1, shown ? -1 : 1, 1));
  _showing = false;
}

}  // namespace Vyx::Arithmetic
