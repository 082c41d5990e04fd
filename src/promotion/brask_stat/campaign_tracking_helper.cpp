#include "promotion/brask_stat/campaign_tracking_helper.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "promotion/common/text.h"
#include "promotion/names.h"

namespace BraskStat::CampaignTrackingHelper {
namespace {

constexpr const char* _keys[] = {CampaignSourceKey, CampaignMediumKey, CampaignTermKey, CampaignContentKey,
                                 CampaignNameKey};

}  // namespace

void TryToRetrieveTrackingData() {
  const auto text = GetCampaignTrackingUrl();
  if (!text) return LogInfo("Campain tracking url not found");
  if (text->empty()) return LogWarning("Campain tracking url is empty");
  ParseAndStore(*text);
}

std::optional<std::string> GetCampaignTrackingUrl() {
  const auto path = CurrentDevice().dataFolder / FileName;
  auto text = TryReadFile(path);
  text ? LogInfo("Campaign tracking url found: {}", *text)
       : LogInfo("Campaign tracking url not found ({})", path.string());
  return text;
}

void ParseAndStore(const std::string& text) {
  const auto values = Parse(text);
  Settings().SetString(CampaignTrackingUrlKey, text);
  for (const char* key : _keys)
    values.contains(key) ? Settings().SetString(key, values.at(key)) : Settings().Delete(key);
}

std::map<std::string, std::string> Parse(const std::string& text) {
  std::map<std::string, std::string> values;
  for (const std::string& part : Split(text, '&')) {
    const auto pieces = Split(part, '=');
    if (pieces.size() != 2) {
      LogWarning("Can't parse substring: {}", part);
    } else if (!values.emplace(pieces[0], pieces[1]).second) {
      LogError("Key {} already added", pieces[0]);
    }
  }
  return values;
}

}  // namespace BraskStat::CampaignTrackingHelper
