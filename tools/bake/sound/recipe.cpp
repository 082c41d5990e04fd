/*
 * Reads settings out of content maps, filling in defaults and refusing bad entries with an error
 * tied to the value concerned.
 */
#include "bake/sound/recipe.h"

#include <algorithm>
#include <cmath>

namespace bake {
using engine::ContentError;
using engine::Value;

void ExpectKeys(const Value& map, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : map.Members()) {
    if (std::ranges::find(known, key) == known.end()) throw ContentError(value, "unknown key \"" + key + "\"");
  }
}

float NumberOr(const Value& map, std::string_view key, float otherwise) {
  // Anything that is not a map gives the default, so a layer written in short form can be asked
  // for its settings too.
  const Value* value = map.IsMap() ? map.Find(key) : nullptr;
  return value ? value->AsFloat() : otherwise;
}

float PositiveOr(const Value& map, std::string_view key, float otherwise) {
  const float number = NumberOr(map, key, otherwise);
  // The default is checked as well, so it must itself be above 0.
  if (number <= 0) throw ContentError(map, fmt::format("\"{}\" must be above 0", key));
  return number;
}

std::vector<Value> Each(const Value& value) {
  return value.IsList() || value.IsNull() ? value.Items() : std::vector{value};
}

std::vector<float> Numbers(const Value& value, std::vector<float> otherwise) {
  std::vector<float> numbers;
  for (const Value& item : Each(value)) numbers.push_back(item.AsFloat());
  // An empty list gets the default too, not only a missing value.
  return numbers.empty() ? otherwise : numbers;
}

// Needs at least one point. For 0, 0.6, 1 and a progress of 0.25, the place is 0.5, halfway
// between the first two, which gives 0.3. At a progress of 1 both indices stop at the last point.
float Along(const std::vector<float>& points, float progress) {
  const float place = progress * static_cast<float>(points.size() - 1);
  const auto before = std::min(static_cast<size_t>(place), points.size() - 1);
  return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - static_cast<float>(before));
}

}  // namespace bake
