/*
 * Turns the written forms of a changing value into curves over a clip's length. ReadKeys brings a
 * constant, list or map to plain timed keys, and the two public readers decide what lies between
 * them: smooth slopes, eased pieces or jumps. A wave skips ReadKeys and is computed from its
 * formula.
 */
#include "engine/animation/keys.h"

#include <fmt/format.h>

#include "engine/core/codec.h"
#include "engine/core/ease.h"

namespace engine {
namespace {

using Keys = std::vector<Curve::Key>;

constexpr int kKeysPerWave = 8;
constexpr int kKeysPerEase = 32;

void AllowOnly(const Value& map, std::initializer_list<std::string_view> names) {
  for (const auto& [name, value] : map.Members()) {
    if (std::ranges::count(names, name) == 0) throw ContentError(value, fmt::format("unexpected \"{}\"", name));
  }
}

Keys ReadKeys(const Value& written, float length, bool lastAtEnd, const KeyReader& number) {
  Keys keys;
  if (written.IsText()) {
    keys.push_back({0, number(written)});
  } else if (written.IsList()) {
    // With the last item at the end, five items have four gaps: in a length of 2 they fall at 0,
    // 0.5, 1, 1.5 and 2. Stepped items need a gap each, so four of them start at 0, 0.5, 1 and
    // 1.5. The minimum of 1 avoids dividing by 0 for a single item.
    const auto gaps = static_cast<float>(std::max<ptrdiff_t>(std::ssize(written.Items()) - (lastAtEnd ? 1 : 0), 1));
    for (const Value& item : written.Items()) {
      keys.push_back({length * static_cast<float>(keys.size()) / gaps, number(item)});
    }
  } else {
    for (const auto& [time, item] : written.Members()) {
      const Curve::Key key{Value(time).LocateAt(item).AsFloat(), number(item)};
      if (!keys.empty() && key.time <= keys.back().time) throw ContentError(item, "keys must be in time order");
      keys.push_back(key);
    }
  }
  if (keys.empty()) throw ContentError(written, "there are no keys");
  if (keys.size() > 1 && length == 0) throw ContentError(written, "a clip with keys needs a \"length\"");
  return keys;
}

Curve Wave(const Value& wave, float length, float neutral) {
  AllowOnly(wave, {"wave", "cycles", "phase", "around"});
  const auto given = [&](std::string_view key, float otherwise) {
    return wave.Find(key) ? wave[key].AsFloat() : otherwise;
  };
  const float height = given("wave", 0), cycles = given("cycles", 1), phase = given("phase", 0);
  if (length == 0 || cycles <= 0) throw ContentError(wave, "a wave needs a \"length\" and \"cycles\" above 0");

  Curve curve;
  // Rounded up, so 1.5 cycles give 12 steps and 13 keys, and a small fraction of a cycle still
  // gives one step.
  const int steps = static_cast<int>(std::ceil(cycles * kKeysPerWave));
  for (int i = 0; i <= steps; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(steps);
    const float angle = 2 * kPi * (share * cycles + phase);
    // The derivative of the sine below, in value per second. The phase counts in cycles, so 0.25
    // starts a quarter of the way through one.
    const float slope = height * std::cos(angle) * 2 * kPi * cycles / length;
    curve.keys.push_back({share * length, given("around", neutral) + height * std::sin(angle), slope, slope});
  }
  return curve;
}

Curve EasedBetween(const Keys& keys, Ease ease) {
  if (ease == Ease::Linear) return Curve::Linear(keys);
  // Steps begin at 1, since the key before is already there: three keys become 65.
  Keys fine{keys.front()};
  for (size_t i = 1; i < keys.size(); ++i) {
    for (int step = 1; step <= kKeysPerEase; ++step) {
      const float t = static_cast<float>(step) / kKeysPerEase;
      fine.push_back(
          {std::lerp(keys[i - 1].time, keys[i].time, t), std::lerp(keys[i - 1].value, keys[i].value, Eased(ease, t))});
    }
  }
  return Curve::Linear(std::move(fine));
}

// A smooth curve is level at its ends, which in a loop would show as a hitch wherever the motion goes straight on.
void JoinEnds(Curve& curve, float length) {
  Keys& keys = curve.keys;
  if (keys.size() < 3 || keys[0].time != 0 || keys.back().time < length || keys[0].value != keys.back().value) return;
  // The last key but one, moved a lap back: at 1.5 before an end at 2 it becomes -0.5. The slope
  // at the first key, between this one and the second, then serves both ends.
  const Curve::Key before{keys.end()[-2].time - keys.back().time, keys.end()[-2].value};
  keys.front().outSlope = keys.back().inSlope = Curve::Smooth({before, keys[0], keys[1]}).keys[1].outSlope;
}

}  // namespace

Curve ReadSmoothKeys(const Value& keys, const ClipTiming& timing, float neutral, const KeyReader& number) {
  if (keys.Find("wave")) return Wave(keys, timing.length, neutral);
  if (keys.Find("keys")) {
    AllowOnly(keys, {"keys", "ease"});
    Reader reader;
    return EasedBetween(ReadKeys(keys["keys"], timing.length, true, number), ReadAs<Ease>(keys.At("ease"), reader));
  }
  Curve curve = Curve::Smooth(ReadKeys(keys, timing.length, true, number));
  if (timing.loop) JoinEnds(curve, timing.length);
  return curve;
}

Curve ReadSteppedKeys(const Value& keys, const ClipTiming& timing, const KeyReader& number) {
  Curve curve;
  for (const Curve::Key& key : ReadKeys(keys, timing.length, false, number)) {
    // Repeats the old value at the new key's time, so 1 at 0 and 5 at 3 become (0, 1), (3, 1), (3,
    // 5): flat, then a jump.
    if (!curve.keys.empty()) curve.keys.push_back({key.time, curve.keys.back().value});
    curve.keys.push_back(key);
  }
  return curve;
}

}  // namespace engine
