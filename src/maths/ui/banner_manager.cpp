/*
 * Keeps its node alive across scene loads before starting the banners, and leaves the showing of
 * one to the gate helper.
 */
#include "maths/ui/banner_manager.h"

#include "engine/scene/scenes.h"
#include "launcher/localization/localization.h"
#include "maths/toolkit/parent_popup_baner_shower.h"
#include "promotion/brask_banner/brask_banner_main.h"

namespace Vyx::Arithmetic {

void BannerManager::OnStart() {
  KeepAcrossLoads(GetNode());
  InitBanners();
}

void BannerManager::InitBanners() {
  // With no banner instance nothing is started. The banner id is looked up in the localization
  // table.
  if (const auto banners = BraskBanner::BraskBannerMain::Instance())
    banners->Init(Tovalinka::Localization::Get("ANDROID_BANNER_ID"));
}

void BannerManager::ShowBanner() { ParentPopupBanerShower::ShowBanner(); }

}  // namespace Vyx::Arithmetic
