/*
 * Turns presses on the window's four buttons into its three signals for as long as the window is
 * enabled.
 */
#include "launcher/rating/base_review_popup.h"

#include "engine/core/type.h"

namespace Tovalinka {

void BaseReviewPopup::Describe(Type<BaseReviewPopup>& type) {
  type.Field("_popUpText", &BaseReviewPopup::_popUpText)
      .Field("_confirm", &BaseReviewPopup::_confirm)
      .Field("_cancel", &BaseReviewPopup::_cancel)
      .Field("_fader", &BaseReviewPopup::_fader)
      .Field("_close", &BaseReviewPopup::_close);
}

void BaseReviewPopup::OnEnable() {
  const auto wire = [this](Button& button, Signal<>& event) {
    // The signal is captured by reference, which holds because both it and the connection are
    // members of this window.
    _wiring.push_back(button.clicked.Connect([&event] { event.Raise(); }));
  };
  wire(*_confirm, OnConfirmClick);
  wire(*_cancel, OnCancelClick);
  wire(*_fader, OnCloseClick);
  wire(*_close, OnCloseClick);
}

}  // namespace Tovalinka
