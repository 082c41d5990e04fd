// When each banner was last chosen, stored as {12:500,7:0}: ids stand without quotes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Promotion {

// Entries that cannot be read are left out.
std::map<std::string, int> LoadShowCounters(std::string_view key);
void SaveShowCounters(std::string_view key, const std::vector<std::pair<std::string, int64_t>>& counters);

template <class Banners>
void RestoreShowTimes(std::string_view key, Banners& banners) {
  const auto stored = LoadShowCounters(key);
  for (auto& banner : banners) {
    if (const auto found = stored.find(banner.Id); found != stored.end()) banner.ShowTimestamp = found->second;
  }
}

template <class... Lists>
void StoreShowTimes(std::string_view key, const Lists&... lists) {
  std::vector<std::pair<std::string, int64_t>> counters;
  const auto add = [&](const auto& banners) {
    for (const auto& banner : banners) counters.emplace_back(banner.Id, banner.ShowTimestamp);
  };
  (add(lists), ...);
  SaveShowCounters(key, counters);
}

}  // namespace Promotion
