// The records of the ad server's banner list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VyxBanner {

struct BannerInfo {
  std::optional<std::string> ImageFilename() const;
  // A banner is a video banner exactly when it has one, even an empty one.
  std::optional<std::string> VideoFilename() const;
  // The page's address, normalised. Nothing unless it is an absolute web or store link: the server must not be able to
  // hand anything else to the system.
  std::optional<std::string> Url() const;

  std::string Id;
  std::string Type;
  std::optional<std::string> ImageUrl;  // both without their scheme
  std::optional<std::string> VideoUrl;
  std::string UrlString;
  std::string CampaignId;
  int64_t ShowTimestamp = 0;
};

struct Campaign {
  std::string Id;
  int Priority = 0;
};

struct CampaignStorage {
  std::vector<Campaign> Campaigns;
};

}  // namespace VyxBanner
