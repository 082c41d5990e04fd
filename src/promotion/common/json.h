// Reading the servers' JSON, which is loose about types. Everything here throws for what it cannot read.
// For sources only: it brings in the JSON library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Promotion {

using Json = nlohmann::ordered_json;

Json ParseJson(std::string_view text);

// A text as it stands, a number or a flag as it is written; nothing for null.
std::optional<std::string> TextOf(const Json& value);
// A number (halves go to even) or a text that holds an integer; null is 0.
int IntegerOf(const Json& value);
// A flag, a number (true unless 0) or "true" or "false" in any case; null is false.
bool FlagOf(const Json& value);

// Null when the object has no such key, in any case.
const Json& MemberOf(const Json& object, std::string_view key);

}  // namespace Promotion
