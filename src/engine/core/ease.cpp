/*
 * Computes easing curves from one "in" function per family, deriving the "out" and "in-out" forms
 * by reflection. The enumeration, the list of names and kFamilies depend on one order: Linear
 * first, then three values per family.
 */
#include "engine/core/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float InBounce(float t) {
  constexpr float kSteepness = 7.5625f;
  // Runs backwards, from 2.75 at t = 0 to 0 at t = 1. As kSteepness is 2.75 squared, each arc
  // comes down to 1 - (x - centre)² - floor.
  const float x = (1 - t) * 2.75f;
  const auto arc = [&](float centre, float floor) {
    return 1 - (kSteepness * std::pow((x - centre) / 2.75f, 2.f) + floor);
  };
  // Neighbouring arcs meet at 0: at x = 1 the first gives 1 - 1 and the second 1 - (0.25 + 0.75).
  return x < 1 ? arc(0, 0) : x < 2 ? arc(1.5f, 0.75f) : x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The "in" form of each family, in the enumeration's order; the other two forms mirror it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); },
    InBounce,
};

}  // namespace

EnumTable<Ease> DescribeEnum(Ease) {
  // Names are numbered by position, so one left out would shift all that follow.
  return NamesFrom(Ease::Linear,
                   {"Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
                    "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InExpo",
                    "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",      "InOutCirc", "InBack",     "OutBack",
                    "InOutBack", "InElastic", "OutElastic", "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce"});
}

float Eased(Ease ease, float t) {
  // The ends are returned exactly, because some families miss them: the exponential one gives
  // 2^-10 at 0.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // InOutQuad is 6, so its index is 5: family 1 and form 2.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  // Two half-size copies that meet at 0.5. For InOutQuad at 0.75, in(0.5) = 0.25 gives 1 - 0.125 =
  // 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
