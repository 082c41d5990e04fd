/*
 * Adds the component types of the banner and statistics modules to the engine's registry in one
 * call, so that the app need not include the header of each type itself.
 */
#include "promotion/module.h"

#include "engine/core/type.h"
#include "promotion/brask_banner/brask_banner_main.h"
#include "promotion/brask_banner/ui_banner_view.h"
#include "promotion/brask_stat/brask_stat_main.h"
#include "promotion/vyx_banner/ui_banner_view.h"
#include "promotion/vyx_banner/vyx_banner_main.h"

namespace Promotion {

void RegisterTypes(engine::TypeRegistry& types) {
  types.Add<BraskBanner::BraskBannerMain, BraskBanner::UiBannerView, BraskStat::BraskStatMain,
            VyxBanner::ExternalAdNetwokStub, VyxBanner::UiBannerView, VyxBanner::VyxBannerMain>();
}

}  // namespace Promotion
