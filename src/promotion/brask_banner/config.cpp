#include "promotion/brask_banner/config.h"

#include "engine/core/log.h"
#include "engine/net/web.h"
#include "engine/storage/settings_store.h"
#include "promotion/common/json.h"
#include "promotion/common/servers.h"
#include "promotion/common/text.h"

namespace BraskBanner {
namespace {

constexpr int kDefaultMinutes = 1440;
constexpr auto kProduct = "tovalinka";

bool SwitchOf(const Json& json, const char* key) {
  return !json.contains(key) || LowerCase(TextOf(json[key]).value_or("")) == "true";
}

}  // namespace

Config::Config() : ShowBannerInterval(Settings().GetInt(ShowBannerIntervalKey, kDefaultMinutes)) {}

std::string Config::Root() { return ServerAddress("content_server"); }

void Config::UpdateConfig() {
  if (!Root().empty()) Start(*this, UpdateConfigInternal());
}

Task<> Config::UpdateConfigInternal() {
  co_await WaitForNetwork(60);
  for (const char* pattern : Templates) {
    const auto address = fmt::format(fmt::runtime(pattern), Root(), kProduct, PercentEncoded(PackageIdentifier()),
                                     FileName, GetPlatform());
    LogInfo("Getting banner config from url: {}", address);
    const WebResponse response = co_await GetAnswer(address);
    if (!response.error.empty()) {
      LogWarning("Can't get banner config: {}", response.error);
      continue;
    }
    LogInfo("Config downloaded: {}", response.body);
    if (Read(response.body)) break;
  }
}

bool Config::Read(const std::string& text) {
  try {
    const Json json = ParseJson(text);
    const auto minutes = ParseInteger(TextOf(json.at("show_banner_interval")).value_or(""));
    if (!minutes) throw std::invalid_argument("the interval is not an integer");
    const bool enabled = SwitchOf(json, "enabled");
    ShowBannerFirstTime = SwitchOf(json, "show_first");
    ShowBannerEnabled = enabled;
    ShowBannerInterval = std::chrono::minutes(*minutes);
    LogInfo("New interval: {} minutes", *minutes);
    LogInfo("Show banners: {}", enabled ? "True" : "False");
    Settings().SetInt(ShowBannerIntervalKey, *minutes);
    return true;
  } catch (const std::exception& error) {
    LogWarning("Can't parse config: {}", error.what());
    return false;
  }
}

}  // namespace BraskBanner
