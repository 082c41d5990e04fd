// How often the ad server allows each kind of ad. Intervals are minutes; a session is the controller's life.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "promotion/names.h"

namespace VyxBanner {

struct FrequencySettings {
  // Ends at once while another download is running.
  static Task<> DownloadBannerFrequency(std::function<void(const FrequencySettings&)> callback);
  // A missing key leaves it and the later members at 0. Nothing for a text that cannot be read.
  static std::optional<FrequencySettings> ParseFrequencySettings(const std::string& json);

  std::string ToString() const;

  bool Enabled = false;
  int IntervalBetweenBanners = 0;
  int MaxBannersPerSession = 0;
  int IntervalBetweenVideos = 0;
  int MaxVideosPerSession = 0;
  int IntervalBetweenExternals = 0;
  int MaxExternalsPerSession = 0;
};

}  // namespace VyxBanner
