// Whether and how often zone banners may be shown, as the content server's configuration file says.
#pragma once

#include <chrono>
#include <string>

#include "engine/core/task.h"
#include "promotion/names.h"

namespace BraskBanner {

class Config : public Object {
 public:
  static constexpr auto ShowBannerIntervalKey = "braskbanner.show_banner_interval";
  static constexpr auto FileName = "banner_config.json";
  // {0} Root, {1} the product's name, {2} the package identifier, {3} FileName, {4} the platform.
  static constexpr const char* Templates[] = {"{0}/{2}/{4}/{3}", "{0}/{2}/{3}", "{0}/{1}/{3}", "{0}/{3}"};

  Config();

  static std::string Root();
  static std::string GetPlatform() { return "android"; }

  void UpdateConfig();
  // Takes the values of a configuration file, or warns and gives false.
  bool Read(const std::string& text);

  std::chrono::minutes ShowBannerInterval;
  bool ShowBannerEnabled = true;
  bool ShowBannerFirstTime = false;

 private:
  Task<> UpdateConfigInternal();
};

}  // namespace BraskBanner
