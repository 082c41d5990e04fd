// Writes event files: no blanks, members in the order they were added, and double quotes in texts made single.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace BraskStat {

// The data of an event: null, or texts, numbers, flags, lists and ordered maps.
using Data = nlohmann::ordered_json;

namespace Events::LightJson {

std::string ObjectToJson(const Data& value);
std::optional<std::string> ToJson(const Data& pairs);
std::string WritePairs(const Data& pairs);
std::string WriteArray(const Data& sequence);
std::string PairToJson(const std::string& key, const Data& value);

}  // namespace Events::LightJson
}  // namespace BraskStat
