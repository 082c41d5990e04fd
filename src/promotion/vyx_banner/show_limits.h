// What keeps ads rare: the least time between two, the counts so far, and the ad-free first run.
#pragma once

#include <chrono>

#include "engine/core/local_time.h"
#include "promotion/names.h"

namespace VyxBanner {

// Due from its making until the first Reset.
class BannerTimer {
 public:
  bool TimeToShow() const { return LocalNow() >= _nextShowTime; }
  void Reset() { _nextShowTime = LocalNow() + Timeout; }

  std::chrono::duration<int, std::chrono::minutes::period> Timeout = decltype(Timeout)::max();

 private:
  LocalTime _nextShowTime = LocalNow();
};

struct ShowStats {
  int BannersShown = 0;
  int VideosShown = 0;
  int ExternalsShown = 0;
};

namespace BannerUtils {

inline constexpr auto GameEverLaunchedKey = "_Banner_afasfsdjfgsk_first_run";

// Counts once per run of the app, however often the controller is made anew.
void GameHaveBeenStarted();
bool IsFirstRunGame();

}  // namespace BannerUtils
}  // namespace VyxBanner
