/*
 * A press starts a timer, and a release or the pointer leaving cancels it; if it runs out first,
 * TimeComplete is raised. The pointer signals pass the button itself, so one handler can serve
 * several buttons.
 */
#include "launcher/menu/parent_popup_button.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "foundation/generic/string_extensions.h"
#include "launcher/localization/localization.h"

namespace Tovalinka {

void ParentPopupButton::Describe(Type<ParentPopupButton>& type) {
  type.Field("_button", &ParentPopupButton::_button)
      .Field("_locKey", &ParentPopupButton::_locKey)
      .Field("_timerTime", &ParentPopupButton::_timerTime);
}

std::string ParentPopupButton::PopupText() const {
  // The {:g} format drops needless zeros: 2.0 is written as 2, and 2.5 stays 2.5.
  return StringExtensions::Replace(Localization::Get(_locKey), "{n}", fmt::format("{:g}", _timerTime));
}

void ParentPopupButton::OnPointerDown(const PointerEvent&) {
  _timer = Start(*this, After(_timerTime, [this] { TimeComplete.Raise(); }));
  PointerDown.Raise(*this);
}

void ParentPopupButton::OnPointerUp(const PointerEvent&) {
  // The timer is cancelled before the signal, so handlers run with no hold still being timed.
  _timer.Cancel();
  PointerUp.Raise(*this);
}

void ParentPopupButton::OnPointerExit(const PointerEvent&) {
  _timer.Cancel();
  PointerExit.Raise(*this);
}

}  // namespace Tovalinka
