#include "promotion/brask_banner/banner_storage.h"

#include "engine/core/log.h"
#include "engine/core/worker.h"
#include "promotion/brask_banner/picture_cache.h"
#include "promotion/common/date_time_extension.h"
#include "promotion/common/servers.h"
#include "promotion/common/show_counters.h"

namespace BraskBanner {
namespace {

std::optional<Image> TryDecode(const Bytes& bytes) {
  try {
    return Image::Decode(bytes);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void BannerStorage::PutBannerMetadata(std::optional<std::vector<BannerInfo>> banners) {
  if (!banners) return;
  _banners = std::move(*banners);
  LoadTimestamps();
  Start(*this, DownloadPictures(_banners));
}

Task<> BannerStorage::DownloadPictures(std::vector<BannerInfo> banners) {
  for (const BannerInfo& banner : banners) {
    if (PictureCache::GetPathByFilename(banner.Filename())) continue;
    LogInfo("Downloading banner picture from: {}", banner.Pic);
    WebResponse response = co_await GetMedia(banner.Pic);
    if (!response.error.empty()) {
      LogWarning("Can't download picture: {}", response.error);
    } else if (auto picture = co_await ComputeOnWorker([body = std::move(response.body)] { return TryDecode(body); })) {
      LogInfo("Picture successfully downloaded");
      co_await PictureCache::PutTextureWithFilename(banner.Filename(), std::move(*picture));
    } else {
      LogWarning("Picture was downloaded but is null");
    }
  }
}

std::unique_ptr<Banner> BannerStorage::GetBannerToShow() {
  BannerInfo* oldest = FindOldestBannerWithPicture();
  if (!oldest) return nullptr;
  oldest->ShowTimestamp = DateTimeExtension::ToUnixTimestamp(LocalNow());
  SaveTimestamps();
  return std::make_unique<Banner>(*oldest);
}

BannerInfo* BannerStorage::FindOldestBannerWithPicture() {
  BannerInfo* oldest = nullptr;
  for (BannerInfo& banner : _banners) {
    if (!PictureCache::GetPathByFilename(banner.Filename())) continue;
    if (!oldest || banner.ShowTimestamp < oldest->ShowTimestamp) oldest = &banner;
  }
  return oldest;
}

void BannerStorage::SaveTimestamps() const { StoreShowTimes(ShowCounterKey, _banners); }

void BannerStorage::LoadTimestamps() { RestoreShowTimes(ShowCounterKey, _banners); }

}  // namespace BraskBanner
