// Each edition of the word puzzle on the narrowest, the usual and the widest screen that the scenery is made for.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/math.h"
#include "play/bots/bot.h"
#include "play/session.h"

namespace Vyx::Puzzle {

struct ScreenCase {
  const char* edition;
  IVec2 size;

  friend void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << fmt::format("{} at {}x{}", c.edition, c.size.x, c.size.y);
  }
};

inline auto EveryScreenCase() {
  return testing::Values(ScreenCase{"Words", {1024, 768}}, ScreenCase{"Words", {1280, 720}},
                         ScreenCase{"Words", {1600, 720}}, ScreenCase{"WordsEng", {1024, 768}},
                         ScreenCase{"WordsEng", {1280, 720}}, ScreenCase{"WordsEng", {1600, 720}});
}

// A test that starts with its case's edition open on a screen of its case's size.
class OnEveryScreen : public testing::TestWithParam<ScreenCase> {
 protected:
  OnEveryScreen() : session({.size = GetParam().size}) { play::Open(session, GetParam().edition); }

  play::Session session;
};

inline std::string NameOf(const testing::TestParamInfo<ScreenCase>& info) {
  return fmt::format("{}_{}x{}", info.param.edition, info.param.size.x, info.param.size.y);
}

}  // namespace Vyx::Puzzle
