/*
 * Switches between the back button and the launcher button, and drives a button's animations
 * through animator triggers.
 */
#include "maths/ui/back_button_root.h"

#include "engine/animation/animator.h"
#include "engine/core/type.h"
#include "engine/ui/button.h"

namespace Vyx::Arithmetic {

void BackButtonRoot::Describe(Type<BackButtonRoot>& type) {
  type.Field("_backButton", &BackButtonRoot::_backButton).Field("_tovalinkaButton", &BackButtonRoot::_tovalinkaButton);
}

void BackButtonRoot::HideTovalinkaButton(bool showBackButton) const {
  _tovalinkaButton->SetActive(false);
  // With false the back button is left as it was, so both may end up hidden.
  if (showBackButton) _backButton->SetActive(true);
}

void BackButtonRoot::ShowTovalinkaButton() const {
  _tovalinkaButton->SetActive(true);
  _backButton->SetActive(false);
}

void BackButtonController::Describe(Type<BackButtonController>& type) {
  type.Method("ShowButton", &BackButtonController::ShowButton)
      .Method("HideButton", &BackButtonController::HideButton)
      .Method("InstantHideButton", &BackButtonController::InstantHideButton);
}

// The button starts disabled and can't be pressed until Animate enables it, which it does before
// setting the trigger.
void BackButtonController::OnCreate() { Require<Button>().SetEnabled(false); }

void BackButtonController::Animate(const char* trigger) const {
  Require<Button>().SetEnabled(true);
  Require<Animator>().SetTrigger(trigger);
}

}  // namespace Vyx::Arithmetic
