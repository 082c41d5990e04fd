/*
 * Passes banner requests on to the two promotion modules, and skips a module that is absent.
 */
#include "launcher/shell/banner_manager.h"

#include "launcher/localization/localization.h"
#include "launcher/menu/parental_promo.h"
#include "promotion/brask_banner/brask_banner_main.h"
#include "promotion/vyx_banner/vyx_banner_main.h"

namespace Tovalinka {

using BraskBanner::BraskBannerMain;

void BannerManager::OnStart() {
  if (const auto zone = BraskBannerMain::Instance()) zone->Init(Localization::Get("ANDROID_BANNER_ID"));
  // Kept in a static so that ShowVideo needs no instance; until this has run, ShowVideo does
  // nothing.
  _bannerMain = Get<VyxBanner::VyxBannerMain>();
}

void BannerManager::ShowPromo() {
  if (const auto zone = BraskBannerMain::Instance()) zone->ShowBannerIfPossible(MakeInjected<ParentalPromo>());
}

void BannerManager::ShowVideo() {
  if (_bannerMain) _bannerMain->ShowBannerIfPossible(nullptr);
}

}  // namespace Tovalinka
