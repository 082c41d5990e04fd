/*
 * Answers a click, while interactable, by running the calls bound in content and then raising the
 * signal.
 */
#include "engine/ui/button.h"

#include "engine/core/type.h"

namespace engine {

void Button::Describe(Type<Button>& type) { type.Base<Control>().Field("onClick", &Button::_onClick).Main("onClick"); }

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  Invoke(_onClick);
  clicked.Raise();
}

}  // namespace engine
