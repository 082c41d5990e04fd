// Fetches and reads a zone's list of banners.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "promotion/brask_banner/banner_storage.h"

namespace BraskBanner::BannerMetadataDownloader {

// Follows the banner server's base address.
inline constexpr auto UrlTemplate = "/www/delivery/jzbl.php?zoneid={0}";

// The download ends with the storage.
void StartDownload(const std::string& zoneId, BannerStorage& storage);
// Leaves out faulty banners, and gives nothing for a text that is no list.
std::optional<std::vector<BannerInfo>> ParseBannerInfos(const std::string& text);

}  // namespace BraskBanner::BannerMetadataDownloader
