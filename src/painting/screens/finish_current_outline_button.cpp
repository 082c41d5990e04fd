/*
 * Connects the target button's click to OnClick, which reports the step as completed, and switches
 * the button on and off through its animator.
 */
#include "painting/screens/finish_current_outline_button.h"

#include "engine/animation/animator.h"
#include "engine/core/type.h"

namespace Tintwork {

void FinishCurrentOutlineButton::Describe(Type<FinishCurrentOutlineButton>& type) {
  type.Field("_targetButton", &FinishCurrentOutlineButton::_targetButton)
      .Field("_showButtonBoolName", &FinishCurrentOutlineButton::_showButtonBoolName);
}

void FinishCurrentOutlineButton::OnStart() {
  _targetButton->clicked.Connect(*this, [this] { OnClick(); });
}

void FinishCurrentOutlineButton::Show(bool shown) {
  // The node stays active while the button is hidden, so clicks have to be turned off separately.
  _targetButton->interactable = shown;
  _targetButton->Require<Animator>().SetBool(_showButtonBoolName, shown);
}

}  // namespace Tintwork
