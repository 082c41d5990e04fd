// The calls that a clip makes at set moments, however its frames fall.
#include "engine/animation/clip_timing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "support/yaml.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::map<std::string, int> MetInSteps(const ClipTiming& clip, double step, double until, bool looping) {
  std::map<std::string, int> met;
  for (double from = 0; from < until; from += step) {
    for (const auto* event : clip.EventsPassed(from, std::min(from + step, until), looping))
      ++met[event->call.AsText()];
  }
  return met;
}

// Steps that end exactly on an event's moment must not meet it again at the start of the next.
TEST(ClipTimingTest, AnEventIsMetOnceEachPassWhereverTheStepsEnd) {
  ClipTiming clip;
  clip.Read(testing_support::Yaml("{length: 1, loop: true, events: {0.25: quarter, 0.5: half}}"));
  for (const double step : {0.25, 0.5, 0.125, 0.3}) {
    EXPECT_THAT(MetInSteps(clip, step, 3, true), ElementsAre(Pair("half", 3), Pair("quarter", 3))) << step;
    EXPECT_THAT(MetInSteps(clip, step, 3, false), ElementsAre(Pair("half", 1), Pair("quarter", 1))) << step;
  }
}

}  // namespace
}  // namespace engine
