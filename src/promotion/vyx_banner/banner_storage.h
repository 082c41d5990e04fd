// The cross-promotion catalogue: fetches every picture and video, and chooses what to show by campaign priority.
#pragma once

#include <memory>
#include <vector>

#include "promotion/vyx_banner/banner.h"

namespace VyxBanner {

class BannerStorage : public Object {
 public:
  using Banners = std::vector<BannerInfo*>;

  static constexpr auto ShowCounterKey = "vyxbanner.show_counters";

  void PutBannerMetadata(const std::vector<BannerInfo>& banners, CampaignStorage campaignStorage);

  // These stamp the banner as shown; null when the matching find gives none.
  std::unique_ptr<Banner> GetBannerToShow() { return Take(FindMostRelevantBanner()); }
  std::unique_ptr<Banner> GetVideoToShow() { return Take(FindMostRelevantVideo()); }
  std::unique_ptr<Banner> GetVideoOrBannerToShow() { return Take(FindMostRelevantVideoOrBanner()); }

  // Each call draws a priority anew, and there is no falling back to another.
  BannerInfo* FindMostRelevantBanner() { return Choose({&_staticBanners}); }
  BannerInfo* FindMostRelevantVideo() { return Choose({&_videoBanners}); }
  BannerInfo* FindMostRelevantVideoOrBanner() { return Choose({&_staticBanners, &_videoBanners}); }

  bool HasBannerToShow() { return FindMostRelevantBanner() != nullptr; }
  bool HasVideoToShow() { return FindMostRelevantVideo() != nullptr; }
  bool HasVideoOrBannerToShow() { return FindMostRelevantVideoOrBanner() != nullptr; }

 private:
  static int PickRandomWeighedBannerPriority(const Banners& banners, const CampaignStorage& campaignStorage);
  static BannerInfo* FindOldestLoadedBanner(const Banners& banners);
  static bool BannerNotLoaded(const BannerInfo& bannerInfo) { return !Banner::IsLoaded(bannerInfo); }
  static Task<> DownloadPictures(std::vector<BannerInfo> banners);
  static Task<> DownloadVideo(std::vector<BannerInfo> videos);

  Banners PossibleBannersToShow(Banners banners, int pickedPriority) const;
  BannerInfo* Choose(std::initializer_list<std::vector<BannerInfo>*> lists) const;
  std::unique_ptr<Banner> Take(BannerInfo* info);
  Task<> DownloadMedia();
  void SaveTimestamps() const;
  void LoadTimestamps();

  CampaignStorage _campaignStorage;
  std::vector<BannerInfo> _staticBanners;
  std::vector<BannerInfo> _videoBanners;
};

}  // namespace VyxBanner
