/*
 * Turns a JSON value into compact text by mutual recursion: objects and lists are walked here,
 * while scalars and keys go through the library's dump.
 */
#include "promotion/brask_stat/light_json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace BraskStat::Events::LightJson {
namespace {

// The replace handler writes U+FFFD for bytes that are not valid UTF-8, where the default one
// would throw.
std::string Escaped(const Data& scalar) { return scalar.dump(-1, ' ', false, Data::error_handler_t::replace); }

}  // namespace

std::string ObjectToJson(const Data& value) {
  if (value.is_object()) return WritePairs(value);
  if (value.is_array()) return WriteArray(value);
  if (!value.is_string()) return Escaped(value);
  // The swap is made before the escaping, so a quote in a value never becomes a backslash and a
  // quote. Keys skip this step.
  auto text = value.get<std::string>();
  std::ranges::replace(text, '"', '\'');
  return Escaped(text);
}

// Null gives no text at all, not the text "null".
std::optional<std::string> ToJson(const Data& pairs) {
  return pairs.is_null() ? std::nullopt : std::optional(WritePairs(pairs));
}

std::string WritePairs(const Data& pairs) {
  std::string text;
  for (const auto& [key, value] : pairs.items()) text += (text.empty() ? "" : ",") + PairToJson(key, value);
  return "{" + text + "}";
}

std::string WriteArray(const Data& sequence) {
  std::string text;
  for (const Data& item : sequence) text += (text.empty() ? "" : ",") + ObjectToJson(item);
  return "[" + text + "]";
}

std::string PairToJson(const std::string& key, const Data& value) { return Escaped(key) + ":" + ObjectToJson(value); }

}  // namespace BraskStat::Events::LightJson
