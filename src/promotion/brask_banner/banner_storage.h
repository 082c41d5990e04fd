// The zone's banners: fetches their pictures, and hands out the one that has waited longest.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "promotion/brask_banner/banner.h"

namespace BraskBanner {

class BannerStorage : public Object {
 public:
  static constexpr auto ShowCounterKey = "braskbanner.show_counters";

  // Without a list, the old one stays.
  void PutBannerMetadata(std::optional<std::vector<BannerInfo>> banners);
  // Stamps the banner as shown. Null when no picture is cached.
  std::unique_ptr<Banner> GetBannerToShow();
  BannerInfo* FindOldestBannerWithPicture();

 private:
  static Task<> DownloadPictures(std::vector<BannerInfo> banners);

  void SaveTimestamps() const;
  void LoadTimestamps();

  std::vector<BannerInfo> _banners;
};

}  // namespace BraskBanner
