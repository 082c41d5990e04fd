// Whatever the banner, ad and content servers may answer.
#include "fuzz/fuzz.h"
#include "promotion/brask_banner/banner_metadata_downloader.h"
#include "promotion/brask_banner/config.h"
#include "promotion/vyx_banner/banner_info_downloader.h"
#include "promotion/vyx_banner/frequency_settings.h"

namespace {

// A server must not be able to name a file outside the cache.
void CheckFileName(const std::optional<std::string>& name) {
  if (name && name->find('/') != std::string::npos) std::abort();
}

}  // namespace

void Fuzz(const engine::Bytes& input) {
  if (const auto banners = BraskBanner::BannerMetadataDownloader::ParseBannerInfos(input)) {
    for (const auto& banner : *banners) CheckFileName(banner.Filename());
  }
  if (const auto banners = VyxBanner::BannerInfoDownloader::ParseBannerInfos(input)) {
    for (const auto& banner : *banners) {
      CheckFileName(banner.ImageFilename());
      CheckFileName(banner.VideoFilename());
      banner.Url();
    }
  }
  VyxBanner::BannerInfoDownloader::ParseCampaignInfos(input);
  VyxBanner::FrequencySettings::ParseFrequencySettings(input);
  BraskBanner::Config().Read(input);
}
