/*
 * Composes the ad server's addresses from the configured server, the app's identifier and the
 * device's present state. The addresses for frequency, banners and logs share one beginning, to
 * which each adds its own parameters. Media addresses bypass it and only gain a scheme.
 */
#include "promotion/vyx_banner/banner_request_builder.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "promotion/common/servers.h"
#include "promotion/common/text.h"

namespace VyxBanner::BannerRequestBuilder {
namespace {

// The api part already ends in "?", and the result ends in a parameter, so callers append theirs
// with "&".
std::string Address(const char* api) {
  return fmt::format("{}{}{}bundle_id={}&platform={}", Server(), ApiVersion, api, PercentEncoded(BundleId()), Platform);
}

}  // namespace

std::string Server() {
  const std::string server = ServerAddress("ad_server");
  return server.empty() ? server : server + "/";
}

std::string BundleId() { return PackageIdentifier(); }

std::string Locale() {
  // The server knows these languages by their usual codes, and the next ones by codes of its own.
  constexpr std::string_view kUsual =
      " af ar eu bg ca zh cs da nl en et fo fi fr de el hu is it ja ko lv lt no pl pt ro ru sk sl es sv th tr uk vi ";
  static const std::map<std::string, std::string> kOwn = {
      {"be", "by"}, {"he", "iw"},        {"id", "in"},        {"nb", "no"},    {"nn", "no"},   {"sr", "sh"},
      {"hr", "sh"}, {"zh_CN", "zh-rCN"}, {"zh_SG", "zh-rCN"}, {"zh_TW", "en"}, {"zh_HK", "en"}};
  const std::string& locale = CurrentDevice().locale;
  std::string language = locale.substr(0, locale.find_first_of("_."));
  // The longer key goes first, so that a region can override its language: "zh_TW.UTF-8" tries
  // "zh_TW" and gives "en", while "de_AT.UTF-8" matches neither key and falls through to "de"
  // below.
  for (const std::string& key : {locale.substr(0, locale.find('.')), language}) {
    if (kOwn.contains(key)) return kOwn.at(key);
  }
  // The spaces on both sides let only whole codes match; an unknown or empty language becomes
  // "en".
  return kUsual.find(" " + language + " ") != kUsual.npos ? language : "en";
}

std::string Resolution() { return fmt::format("{}x{}", CurrentDevice().screenSize.x, CurrentDevice().screenSize.y); }

// A desktop has no carrier network, so "mobile" never comes up.
std::string ConnectionType() { return CurrentPlatform().IsNetworkReachable() ? "wifi" : ""; }

std::string GetFrequenceUrl() { return Address(ApiFrequence); }

std::string GetBannersUrl() {
  return fmt::format("{}&locale={}&resolution={}&connection_type={}", Address(ApiBanners), Locale(), Resolution(),
                     ConnectionType());
}

std::string PutLogsUrl(const std::string& bannerId, UserAction action) {
  // Indexed by UserAction, so the order must follow the enum's. A value beyond it gives an empty
  // action.
  constexpr const char* kActions[] = {"view", "viewed", "click", "redirect"};
  const auto index = static_cast<size_t>(action);
  return fmt::format("{}&banner_id={}&action={}", Address(ApiLogs), PercentEncoded(bannerId),
                     index < std::size(kActions) ? kActions[index] : "");
}

std::string GetStaticUrl(const std::string& partUrl) { return Scheme + partUrl; }

}  // namespace VyxBanner::BannerRequestBuilder
