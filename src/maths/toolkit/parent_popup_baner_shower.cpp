/*
 * Links the promotion banner with the parental gate that comes before it.
 */
#include "maths/toolkit/parent_popup_baner_shower.h"

#include "engine/core/type.h"
#include "promotion/brask_banner/brask_banner_main.h"

namespace Vyx::Toolkit {

void ParentPopupBanerShower::Describe(Type<ParentPopupBanerShower>& type) {
  type.Inject("UiController", &ParentPopupBanerShower::UiController);
}

// Without a banner instance nothing happens. The shower handed over is made with injection, so its
// UiController is filled in.
void ParentPopupBanerShower::ShowBanner() {
  if (const auto banners = BraskBanner::BraskBannerMain::Instance())
    banners->ShowBannerIfPossible(MakeInjected<ParentPopupBanerShower>());
}

void ParentPopupBanerShower::ShowParentalControl() {
  // OnAgeConfirmed runs only when the gate raises its signal, not on opening.
  UiController->OpenBannerGate().Connect(*this, [this] { OnAgeConfirmed(); });
}

}  // namespace Vyx::Toolkit
