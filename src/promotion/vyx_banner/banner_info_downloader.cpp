/*
 * Turns the ad server's answer into banner and campaign records and hands them to the storage in
 * one step. The download waits for the network, fetches the text, and parses it twice, once for
 * each list. A failed request or an unreadable list is logged and ends there, while a single bad
 * record costs only itself.
 */
#include "promotion/vyx_banner/banner_info_downloader.h"

#include "engine/core/log.h"
#include "promotion/common/json.h"
#include "promotion/common/servers.h"

namespace VyxBanner::BannerInfoDownloader {
namespace {

// The root of the answer. Its "status" and "count" tell nothing that the lists do not.
struct BannersObject {
  explicit BannersObject(const Json& root)
      : Banners(MemberOf(root, "banners")), Campaigns(MemberOf(root, "campaigns")) {}

  Json Banners;
  Json Campaigns;
};

// Where no text is found the field becomes empty. The image and video addresses skip this helper,
// because their absence has to stay visible: it decides whether a banner counts as a video.
std::string Text(const Json& item, const char* key) { return TextOf(MemberOf(item, key)).value_or(""); }

// ShowTimestamp stays 0 here; the storage puts the remembered time back afterwards.
BannerInfo ReadBanner(const Json& item) {
  return {
      Text(item, "id"),   Text(item, "type"),       TextOf(MemberOf(item, "image")), TextOf(MemberOf(item, "video")),
      Text(item, "link"), Text(item, "campaign_id")};
}

Campaign ReadCampaign(const Json& item) { return {Text(item, "id"), IntegerOf(MemberOf(item, "priority"))}; }

// The try stands inside the loop, so a record that throws is logged and left out while the rest
// are kept. For "banners", an object, the loop visits the values and ignores the keys.
template <class Record>
std::vector<Record> ReadEach(const Json& items, Record (*read)(const Json&), const char* kind) {
  std::vector<Record> records;
  for (const Json& item : items) {
    try {
      records.push_back(read(item));
    } catch (const std::exception& error) {
      LogWarning("[Banner] Invalid {} item: {}", kind, error.what());
    }
  }
  return records;
}

}  // namespace

// Holds the storage by reference across every wait, so the task must not outlive it.
Task<> DownloadBannerInfo(BannerStorage& storage) {
  co_await WaitForNetwork(30, "[Banner] Internet is not reachable");
  const std::string url = BannerRequestBuilder::GetBannersUrl();
  LogInfo("[Banner] Getting banners info from url: {}", url);
  const WebResponse response = co_await GetAnswer(url);
  if (!response.error.empty()) co_return LogWarning("Can't get banner data: {} from url: {}", response.error, url);
  LogInfo("[Banner] Banner data downloaded: {}", response.body);
  const auto banners = ParseBannerInfos(response.body);
  const auto campaigns = ParseCampaignInfos(response.body);
  // Tests that both lists were read, not that they hold anything: a well-formed empty list still
  // replaces the old catalogue.
  if (banners && campaigns) storage.PutBannerMetadata(*banners, {*campaigns});
}

std::optional<std::vector<BannerInfo>> ParseBannerInfos(const std::string& text) {
  try {
    const BannersObject root(ParseJson(text));
    if (!root.Banners.is_object()) throw std::invalid_argument("there is no \"banners\" object");
    LogInfo("[Banner] Received {} banners info", root.Banners.size());
    return ReadEach(root.Banners, ReadBanner, "banner");
  } catch (const std::exception& error) {
    LogWarning("[Banner] Can't get banner info from json :{}", error.what());
    return std::nullopt;
  }
}

std::optional<std::vector<Campaign>> ParseCampaignInfos(const std::string& text) {
  try {
    const BannersObject root(ParseJson(text));
    if (!root.Campaigns.is_array()) throw std::invalid_argument("there is no \"campaigns\" array");
    LogInfo("[Banner] Received {} campaign info", root.Campaigns.size());
    return ReadEach(root.Campaigns, ReadCampaign, "campaign");
  } catch (const std::exception& error) {
    LogWarning("[Banner] Can't get campaign info from json :{}", error.what());
    return std::nullopt;
  }
}

}  // namespace VyxBanner::BannerInfoDownloader
