#include "promotion/vyx_banner/show_limits.h"

#include "engine/storage/settings_store.h"

namespace VyxBanner::BannerUtils {
namespace {

// A service, since those are made once per run.
struct StartMark : Service {
  StartMark() { Settings().SetInt(GameEverLaunchedKey, Settings().Has(GameEverLaunchedKey) ? 1 : 0); }
};

}  // namespace

void GameHaveBeenStarted() { Use<StartMark>(); }

bool IsFirstRunGame() { return Settings().GetInt(GameEverLaunchedKey) == 0; }

}  // namespace VyxBanner::BannerUtils
