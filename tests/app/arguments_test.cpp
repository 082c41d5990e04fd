// What the programs make of their arguments.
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

TEST(ArgumentsTest, TheBenchOnlySaysHowItIsUsedWhenAsked) {
  const Finished help = RunProgram("tovalinka-bench", "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.output, testing::StartsWith("Usage: tovalinka-bench\n"));
  EXPECT_EQ(RunProgram("tovalinka-bench", "--seed").status, 2);
}

}  // namespace
}  // namespace app
