/*
 * Stores the show times as one text under a settings key. It is read by hand, since unquoted ids
 * are not valid JSON.
 */
#include "promotion/common/show_counters.h"

#include <fmt/format.h>

#include "engine/storage/settings_store.h"
#include "promotion/common/text.h"

namespace Promotion {

std::map<std::string, int> LoadShowCounters(std::string_view key) {
  std::string text = engine::Settings().GetString(key);
  std::map<std::string, int> counters;
  if (!text.starts_with('{') || !text.ends_with('}')) return counters;
  // With quotes dropped, {"12":500} reads the same as {12:500}.
  std::erase(text, '"');
  for (const std::string& entry : Split(std::string_view(text).substr(1, text.size() - 2), ',')) {
    // The last colon divides, so a:b:5 gives the id a:b and the time 5. An entry without a colon
    // is skipped, as is the one empty piece of {}.
    const size_t colon = entry.rfind(':');
    const auto time = colon == entry.npos ? std::nullopt : ParseInteger(entry.substr(colon + 1));
    if (time) counters[entry.substr(0, colon)] = *time;
  }
  return counters;
}

void SaveShowCounters(std::string_view key, const std::vector<std::pair<std::string, int64_t>>& counters) {
  std::string text;
  for (const auto& [id, time] : counters) text += fmt::format("{}{}:{}", text.empty() ? "" : ",", id, time);
  engine::Settings().SetString(key, "{" + text + "}");
}

}  // namespace Promotion
