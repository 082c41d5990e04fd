/*
 * Each press notice first invokes the calls that content bound and then raises the matching
 * signal. The event's details are dropped: neither the calls nor the signals learn the finger or
 * the position.
 */
#include "engine/input/pointer_trigger.h"

#include "engine/core/type.h"

namespace engine {

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
  type.Field("onDown", &PointerTrigger::_onDown)
      .Field("onUp", &PointerTrigger::_onUp)
      .Field("onClick", &PointerTrigger::_onClick)
      .Main("onClick");
}

void PointerTrigger::OnPointerDown(const PointerEvent&) {
  Invoke(_onDown);
  pressed.Raise();
}

void PointerTrigger::OnPointerUp(const PointerEvent&) {
  Invoke(_onUp);
  released.Raise();
}

void PointerTrigger::OnPointerClick(const PointerEvent&) {
  Invoke(_onClick);
  clicked.Raise();
}

}  // namespace engine
