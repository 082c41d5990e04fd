/*
 * Fetches the ad server's limits on how often ads may appear and turns them into settings. One
 * table ties each number's member to its JSON key and its printed label, so reading and printing
 * cannot drift apart. The callback runs only when the answer could be read; otherwise the caller's
 * present settings stay in force.
 */
#include "promotion/vyx_banner/frequency_settings.h"

#include "engine/core/log.h"
#include "promotion/common/json.h"
#include "promotion/common/servers.h"
#include "promotion/vyx_banner/banner_request_builder.h"

namespace VyxBanner {
namespace {

struct Number {
  int FrequencySettings::* member;
  const char* key;
  const char* label;
};

// The order matters for reading: a missing key ends it, so the entries after that one keep their
// 0.
constexpr Number kNumbers[] = {
    {&FrequencySettings::IntervalBetweenBanners, "frequence_banner_time", "Interval between banners"},
    {&FrequencySettings::MaxBannersPerSession, "frequence_banner_session", "Max banners per session"},
    {&FrequencySettings::IntervalBetweenVideos, "frequence_video_time", "Interval between videos"},
    {&FrequencySettings::MaxVideosPerSession, "frequence_video_session", "Max videos per session"},
    {&FrequencySettings::IntervalBetweenExternals, "frequence_other_time", "Interval between external banners"},
    {&FrequencySettings::MaxExternalsPerSession, "frequence_other_session", "Max external banners per session"}};

bool _updateInProgress = false;

// Also when the download is cancelled, or no later one could start.
struct ClearWhenDone {
  ~ClearWhenDone() { _updateInProgress = false; }
};

}  // namespace

Task<> FrequencySettings::DownloadBannerFrequency(std::function<void(const FrequencySettings&)> callback) {
  if (std::exchange(_updateInProgress, true)) co_return;
  // Must come after the test above. Made earlier, it would let a refused call clear the flag of
  // the download still running.
  const ClearWhenDone clear;
  co_await WaitForNetwork(30, "Internet is not reachable");
  const std::string url = BannerRequestBuilder::GetFrequenceUrl();
  LogInfo("[Banner] Trying to get banner frequency from: {}", url);
  const WebResponse response = co_await GetAnswer(url);
  if (!response.error.empty()) {
    co_return LogWarning("[Banner] Can't get banner frequency: {}. Responce: {}", response.error, response.body);
  }
  LogInfo("[Banner] Got responce: {}", response.body);
  if (const auto settings = ParseFrequencySettings(response.body)) callback(*settings);
}

std::optional<FrequencySettings> FrequencySettings::ParseFrequencySettings(const std::string& json) {
  FrequencySettings settings;
  try {
    const Json root = ParseJson(json);
    settings.Enabled = FlagOf(root.at("status"));
    // If "frequence_video_time" is missing, the status and both banner numbers are kept and the
    // other four stay 0.
    for (const Number& number : kNumbers) settings.*number.member = IntegerOf(root.at(number.key));
  } catch (const std::exception& error) {
    constexpr int kKeyNotFound = 403;  // the JSON library's number for it
    const auto* range = dynamic_cast<const Json::out_of_range*>(&error);
    // The library throws the same type for other range errors, so the id is compared too. A
    // missing key still returns what was read so far; every other failure returns nothing.
    const bool lacksKey = range && range->id == kKeyNotFound;
    LogError("[Banner] Can't parse frequence request! {}", lacksKey ? "Key not found." : error.what());
    if (!lacksKey) return std::nullopt;
  }
  return settings;
}

std::string FrequencySettings::ToString() const {
  std::string text = fmt::format("Status: {}\n", Enabled ? "True" : "False");
  for (const Number& number : kNumbers) text += fmt::format("{}: {}\n", number.label, this->*number.member);
  return text;
}

}  // namespace VyxBanner
