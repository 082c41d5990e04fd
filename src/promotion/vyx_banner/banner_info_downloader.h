// Fetches and reads the ad server's banner list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "promotion/vyx_banner/banner_storage.h"

namespace VyxBanner::BannerInfoDownloader {

// Start it on the storage. An answer that lacks either list leaves the storage as it was.
Task<> DownloadBannerInfo(BannerStorage& storage);

std::optional<std::vector<BannerInfo>> ParseBannerInfos(const std::string& text);
std::optional<std::vector<Campaign>> ParseCampaignInfos(const std::string& text);

}  // namespace VyxBanner::BannerInfoDownloader
