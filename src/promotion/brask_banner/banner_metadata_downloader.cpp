/*
 * Fetches a zone's banner list and hands it to the storage. StartDownload prepares the picture
 * cache and starts the task, which waits for the network, requests the list and parses it. Bad
 * items are dropped one by one, while bad text rejects the whole list.
 */
#include "promotion/brask_banner/banner_metadata_downloader.h"

#include "engine/core/log.h"
#include "promotion/brask_banner/picture_cache.h"
#include "promotion/common/json.h"
#include "promotion/common/servers.h"
#include "promotion/common/text.h"

namespace BraskBanner::BannerMetadataDownloader {
namespace {

BannerInfo ReadBanner(const Json& item) {
  const auto text = [&](const char* key) {
    // A missing key throws from at() and a null value throws below; ParseBannerInfos catches both
    // for that item alone.
    if (auto value = TextOf(item.at(key))) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is null", key));
  };
  BannerInfo banner;
  banner.Curl = text("curl");
  banner.Turl = text("turl");
  banner.Pic = text("pic");
  banner.Surl = text("surl");
  banner.Id = text("bid");
  return banner;
}

// Takes the address by value, because the task goes on after StartDownload has returned.
Task<> Download(std::string url, BannerStorage& storage) {
  co_await WaitForNetwork(30, "Internet is not reachable");
  LogInfo("Getting banners info from url: {}", url);
  const WebResponse response = co_await GetAnswer(url);
  // A failed request leaves the storage untouched.
  if (!response.error.empty()) co_return LogWarning("Can't get banner data: {}", response.error);
  LogInfo("Banner data downloaded: {}", response.body);
  storage.PutBannerMetadata(ParseBannerInfos(response.body));
}

}  // namespace

void StartDownload(const std::string& zoneId, BannerStorage& storage) {
  PictureCache::Init();
  const std::string server = ServerAddress("banner_server");
  // No server address means no download, and that is not logged as an error.
  if (server.empty()) return;
  if (zoneId.empty()) return LogError("ZoneId is not provided!");
  Start(storage, Download(server + fmt::format(UrlTemplate, PercentEncoded(zoneId)), storage));
}

// Nothing is returned for unreadable text, an empty list for an empty array. Three items of which
// one lacks "pic" give two banners.
std::optional<std::vector<BannerInfo>> ParseBannerInfos(const std::string& text) {
  Json items;
  try {
    items = ParseJson(text);
    if (!items.is_array()) throw std::invalid_argument("expected an array");
  } catch (const std::exception& error) {
    LogWarning("Can't get banner info from json :{}", error.what());
    return std::nullopt;
  }
  std::vector<BannerInfo> banners;
  for (const Json& item : items) {
    try {
      const BannerInfo banner = ReadBanner(item);
      banner.IsValid() ? banners.push_back(banner) : LogWarning("Banner {} in not valid", banner.Id);
    } catch (const std::exception& error) {
      LogWarning("Invalid banner item: {}", error.what());
    }
  }
  return banners;
}

}  // namespace BraskBanner::BannerMetadataDownloader
