// One banner of the zone's list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace BraskBanner {

struct BannerInfo {
  static bool IsValidUrl(std::string_view url);

  // Warns of the first fault.
  bool IsValid() const;
  std::string Filename() const;

  std::string Pic;
  std::string Curl;  // the page that a tap opens
  std::string Turl;  // tracks clicks
  std::string Surl;  // tracks shows
  std::string Id;
  int64_t ShowTimestamp = 0;
};

}  // namespace BraskBanner
