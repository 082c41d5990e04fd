// Reads the campaign that led to this installation from the file that the installer leaves, into the stored settings.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace BraskStat::CampaignTrackingHelper {

inline constexpr auto CampaignTrackingUrlKey = "CampaignTrackingUrl";
inline constexpr auto CampaignSourceKey = "utm_source";
inline constexpr auto CampaignMediumKey = "utm_medium";
inline constexpr auto CampaignTermKey = "utm_term";
inline constexpr auto CampaignContentKey = "utm_content";
inline constexpr auto CampaignNameKey = "utm_campaign";
inline constexpr auto FileName = "gaInstallData";

void TryToRetrieveTrackingData();
std::optional<std::string> GetCampaignTrackingUrl();
void ParseAndStore(const std::string& text);
// Nothing is decoded: percent escapes and blanks stay in the values.
std::map<std::string, std::string> Parse(const std::string& text);

}  // namespace BraskStat::CampaignTrackingHelper
