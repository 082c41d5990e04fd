// What the driver makes of its arguments.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/driver_process.h"

namespace app {
namespace {

using testing::HasSubstr;

TEST(ArgumentsTest, ASeedOutsideItsRangeIsRefusedAndNotTakenAsTheLargest) {
  for (const char* seed : {"-1", "18446744073709551616", "99999999999999999999", "12abc", "", "0x10"}) {
    const Finished finished = RunDriver(fmt::format("--seed '{}'", seed), "");
    EXPECT_EQ(finished.status, 2) << seed;
    EXPECT_THAT(finished.output, HasSubstr(fmt::format("\"{}\" is not a seed", seed)));
  }
  for (const char* seed : {"0", "18446744073709551615"})
    EXPECT_EQ(RunDriver(fmt::format("--seed {}", seed), "").status, 0);
}

}  // namespace
}  // namespace app
