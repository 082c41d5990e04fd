/*
 * Switches a control between two states: a tap or SetOn stores the state, activates one node,
 * deactivates the other and only then reports, so listeners find the nodes already switched.
 */
#include "engine/ui/toggle.h"

#include "engine/core/type.h"

namespace engine {

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Control>()
      .Field("isOn", &Toggle::_isOn)
      .Field("whenOn", &Toggle::_whenOn)
      .Field("whenOff", &Toggle::_whenOff)
      .Field("onChange", &Toggle::_onChange);
}

void Toggle::SetOn(bool on) {
  if (on == _isOn) return;
  ShowOn(on);
  Invoke(_onChange);
  changed.Raise(on);
}

void Toggle::ShowOn(bool on) {
  _isOn = on;
  if (_whenOn) _whenOn->SetActive(on);
  if (_whenOff) _whenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!_isOn);
}

}  // namespace engine
