// What the programs make of their arguments.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/driver_process.h"
#include "app/program.h"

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
  // A row that lacks its game or screen is refused rather than taken for the whole table.
  for (const char* row : {"drawn", "untouched", "growth Math"}) EXPECT_EQ(RunProgram("tovalinka-bench", row).status, 2);
  // The table's own rows are taken: this one fails only for the screen that it names.
  const Finished unknown = RunProgram("tovalinka-bench", "untouched Nowhere");
  EXPECT_EQ(unknown.status, kFailed);
  EXPECT_THAT(unknown.output, HasSubstr("there is no screen \"Nowhere\""));
}

}  // namespace
}  // namespace app
