// Reading the small maps that describe a sound or a film. All of these throw ContentError for bad content.
#pragma once

#include <initializer_list>

#include "engine/core/value.h"

namespace bake {

// Refuses any other key, which is most likely a misspelling.
void ExpectKeys(const engine::Value& map, std::initializer_list<std::string_view> known);

float NumberOr(const engine::Value& map, std::string_view key, float otherwise);
float PositiveOr(const engine::Value& map, std::string_view key, float otherwise);
// A list's items; a single value is short for a list of one, and nothing for an empty one.
std::vector<engine::Value> Each(const engine::Value& value);
std::vector<float> Numbers(const engine::Value& value, std::vector<float> otherwise = {});

// Through evenly spaced points, for a `progress` from 0 to 1.
float Along(const std::vector<float>& points, float progress);

}  // namespace bake
