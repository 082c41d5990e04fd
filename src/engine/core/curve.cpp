/*
 * Turns content into keys with slopes and evaluates them as a piecewise cubic. Read parses the
 * keys and passes them to Smooth or Linear, which fill in the slopes that Evaluate needs. Evaluate
 * searches by time, so keys must be in ascending order: ReadKeys checks this for maps, while
 * direct callers of Smooth and Linear have to see to it themselves.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/value.h"

namespace engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

std::vector<Curve::Key> ReadKeys(const Value& value) {
  if (value.IsText()) return {{0, value.AsFloat()}};
  std::vector<Curve::Key> keys;
  if (value.IsList()) {
    // At least one step, so that a single item lands at time 0 instead of dividing 0 by 0. Three
    // items give 2 steps and the times 0, 0.5 and 1.
    const auto steps = static_cast<float>(std::max<size_t>(value.Items().size(), 2) - 1);
    for (const Value& item : value.Items()) keys.push_back({static_cast<float>(keys.size()) / steps, item.AsFloat()});
    return keys;
  }
  for (const auto& [time, item] : value.Members()) {
    const Curve::Key key{Value(time).LocateAt(item).AsFloat(), item.AsFloat()};
    if (!keys.empty() && key.time <= keys.back().time) throw ContentError(item, "keys must be in time order");
    keys.push_back(key);
  }
  return keys;
}

}  // namespace

Curve Curve::Read(const Value& value, Reader&) {
  auto keys = ReadKeys(value.Find("keys") ? value["keys"] : value);
  return value.Find("smooth") && !value["smooth"].AsBool() ? Linear(std::move(keys)) : Smooth(std::move(keys));
}

Curve Curve::Smooth(std::vector<Key> keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    // An end key has slope 0 on its open side, which makes the product 0 and levels the curve
    // there. Slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5; slopes 1 and -3 mark a peak, which gets 0.
    const float before = i > 0 ? Slope(keys[i - 1], keys[i]) : 0;
    const float after = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : 0;
    // The harmonic mean never carries the curve past a neighbouring key.
    keys[i].inSlope = keys[i].outSlope = before * after > 0 ? 2 * before * after / (before + after) : 0;
  }
  return {std::move(keys)};
}

Curve Curve::Linear(std::vector<Key> keys) {
  for (size_t i = 1; i < keys.size(); ++i) keys[i - 1].outSlope = keys[i].inSlope = Slope(keys[i - 1], keys[i]);
  return {std::move(keys)};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key strictly later than `time`. A time equal to a key's therefore starts from that
  // key, and `span` stays above 0.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& from = next[-1];
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float u = 1 - t;
  // Cubic Hermite form. Slopes are per unit of time, so `span` scales them to t. Linear keys (0,
  // 0) and (2, 4) have slope 2; at time 1 the two halves give 0.5 + 1.5 = 2.
  return u * u * ((1 + 2 * t) * from.value + t * span * from.outSlope) +
         t * t * ((1 + 2 * u) * next->value - u * span * next->inSlope);
}

}  // namespace engine
