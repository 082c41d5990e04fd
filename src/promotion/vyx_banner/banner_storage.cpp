/*
 * Keeps the banner catalogue in two lists, with and without video, and picks from them. New
 * metadata replaces both lists, gets its remembered show times back, and starts the download of
 * missing media. A choice draws one campaign priority at random, keeps the banners of the
 * campaigns that have it, and takes the loaded one shown longest ago. Taking a banner stamps and
 * saves its time, which is what makes the banners rotate.
 */
#include "promotion/vyx_banner/banner_storage.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "promotion/common/date_time_extension.h"
#include "promotion/common/servers.h"
#include "promotion/common/show_counters.h"
#include "promotion/common/text.h"
#include "promotion/vyx_banner/picture_cache.h"

namespace VyxBanner {
namespace {

Task<> DownloadIfMissing(std::string address, const char* failed, const char* empty) {
  // The cache knows a file by the last segment of its address alone, so a name already present is
  // not fetched again.
  const std::string filename = LastSegment(address);
  if (address.empty() || PictureCache::GetPathByFilename(filename)) co_return;
  WebResponse response = co_await GetMedia(BannerRequestBuilder::GetStaticUrl(address));
  if (!response.error.empty()) co_return LogWarning("{}{}", failed, response.error);
  if (response.body.empty()) co_return Log(LogLevel::Warning, empty);
  co_await PictureCache::PutBytesWithFilename(filename, std::move(response.body));
}

}  // namespace

void BannerStorage::PutBannerMetadata(const std::vector<BannerInfo>& banners, CampaignStorage campaignStorage) {
  _staticBanners.clear();
  _videoBanners.clear();
  for (const BannerInfo& banner : banners) (banner.VideoFilename() ? _videoBanners : _staticBanners).push_back(banner);
  _campaignStorage = std::move(campaignStorage);
  // Must follow the filling of the lists: fresh records carry time 0, and without this each
  // refresh would make all banners look never shown.
  LoadTimestamps();
  Start(*this, DownloadMedia());
}

Task<> BannerStorage::DownloadMedia() {
  co_await DownloadPictures(_staticBanners);
  co_await DownloadPictures(_videoBanners);
  co_await DownloadVideo(_videoBanners);
}

// Takes the list by value, because PutBannerMetadata may replace the member while a download is
// awaited.
Task<> BannerStorage::DownloadPictures(std::vector<BannerInfo> banners) {
  for (const BannerInfo& banner : banners) {
    co_await DownloadIfMissing(banner.ImageUrl.value_or(""),
                               "[Banner] Can't download picture: ", "[Banner] Picture was downloaded but is null");
  }
}

Task<> BannerStorage::DownloadVideo(std::vector<BannerInfo> videos) {
  for (const BannerInfo& video : videos) {
    co_await DownloadIfMissing(video.VideoUrl.value_or(""),
                               "Can't download video: ", "Video was downloaded but is null");
  }
}

// The result points into the storage's own lists, so it is good only until the next
// PutBannerMetadata.
BannerInfo* BannerStorage::Choose(std::initializer_list<std::vector<BannerInfo>*> lists) const {
  Banners banners;
  for (auto* list : lists) {
    for (BannerInfo& banner : *list) banners.push_back(&banner);
  }
  return FindOldestLoadedBanner(
      PossibleBannersToShow(banners, PickRandomWeighedBannerPriority(banners, _campaignStorage)));
}

// Each distinct priority is drawn in proportion to its value, however many campaigns share it.
int BannerStorage::PickRandomWeighedBannerPriority(const Banners& banners, const CampaignStorage& campaignStorage) {
  std::set<std::string_view> named;
  for (const BannerInfo* banner : banners) named.insert(banner->CampaignId);
  std::vector<int> levels;
  for (const auto& [id, priority] : campaignStorage.Campaigns) {
    // Campaigns without a banner in the offered lists are passed over, as are priorities of 0 or
    // less, so no draw is spent on them.
    if (priority > 0 && named.contains(id) && std::ranges::count(levels, priority) == 0) levels.push_back(priority);
  }
  const uint64_t sum = std::accumulate(levels.begin(), levels.end(), uint64_t{0});
  auto draw = static_cast<int64_t>(sum == 0 ? 0 : Use<Random>()() % sum);
  // With priorities 3, 1 and 3 the levels are 3 and 1 and the sum is 4: draws 0 to 2 give 3, and
  // draw 3 gives 1.
  for (const int level : levels) {
    draw -= level;
    if (draw < 0) return level;
  }
  // Reached when there are no levels. No offered banner then has a campaign of priority 1 either,
  // so the choice ends up empty.
  return 1;
}

BannerStorage::Banners BannerStorage::PossibleBannersToShow(Banners banners, int pickedPriority) const {
  std::set<std::string_view> picked;
  for (const auto& [id, priority] : _campaignStorage.Campaigns) {
    if (priority == pickedPriority) picked.insert(id);
  }
  // A banner whose campaign is not in the list is dropped here whatever was drawn.
  std::erase_if(banners, [&](const BannerInfo* banner) { return !picked.contains(banner->CampaignId); });
  return banners;
}

BannerInfo* BannerStorage::FindOldestLoadedBanner(const Banners& banners) {
  BannerInfo* oldest = nullptr;
  for (BannerInfo* banner : banners) {
    // Never shown banners have time 0 and so come first; among equal times the earlier in the list
    // wins.
    if (!BannerNotLoaded(*banner) && (!oldest || banner->ShowTimestamp < oldest->ShowTimestamp)) oldest = banner;
  }
  return oldest;
}

std::unique_ptr<Banner> BannerStorage::Take(BannerInfo* info) {
  if (!info) return nullptr;
  // Stamps the catalogue's record before copying it, so the next choice sees the new time.
  info->ShowTimestamp = DateTimeExtension::ToUnixTimestamp(LocalNow());
  SaveTimestamps();
  return std::make_unique<Banner>(*info);
}

void BannerStorage::SaveTimestamps() const { StoreShowTimes(ShowCounterKey, _staticBanners, _videoBanners); }

void BannerStorage::LoadTimestamps() {
  RestoreShowTimes(ShowCounterKey, _staticBanners);
  RestoreShowTimes(ShowCounterKey, _videoBanners);
}

}  // namespace VyxBanner
