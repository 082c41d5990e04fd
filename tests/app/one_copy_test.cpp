// Two programs on one data folder: the second is turned away before it reads anything, and can ask the first to come
// forward.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "app/doorbell.h"
#include "app/driver_process.h"
#include "engine/storage/data_folder_claim.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using testing::HasSubstr;

Finished Play(const fs::path& data, const std::string& script) {
  return RunDriver(fmt::format("--data-dir '{}'", data.string()), script);
}

// The first program here is the test, which holds the folder as the app does and has saved some progress.
TEST(OneCopyTest, ASecondProgramOnTheFolderIsTurnedAwayAndNothingSavedIsLost) {
  const TemporaryFolder folder;
  const fs::path data = folder.Path() / "data";
  const fs::path store = data / "store.json";
  {
    const DataFolderClaim held(data);
    EXPECT_THROW(DataFolderClaim{data}, DataFolderInUse);
    WriteFile(store, R"({"first": 1})");
    const auto refused = Play(data, "open WordsEng\\nsolve 1\\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.output, HasSubstr("another copy of the app is using the data folder " + data.string()));
    EXPECT_EQ(ReadFile(store), R"({"first": 1})");
  }
  const auto played = Play(data, "open WordsEng\\nsolve 1\\n");
  EXPECT_EQ(played.status, 0) << played.output;
  EXPECT_THAT(ReadFile(store), testing::AllOf(HasSubstr(R"("first": 1)"), HasSubstr(R"("dog": 1)")));
  const DataFolderClaim afterwards(data);
}

TEST(OneCopyTest, TheBellOfAFolderIsHeardByItsProgramAlone) {
  const TemporaryFolder folder;
  EXPECT_FALSE(Doorbell::Ring(folder.Path()));
  std::atomic<int> rings = 0;
  {
    const Doorbell bell(folder.Path(), [&] { ++rings; });
    EXPECT_TRUE(Doorbell::Ring(folder.Path() / "."));
    EXPECT_TRUE(Doorbell::Ring(folder.Path()));
    EXPECT_FALSE(Doorbell::Ring(folder.Path() / "other"));
    while (rings < 2) std::this_thread::yield();
  }
  EXPECT_FALSE(Doorbell::Ring(folder.Path()));
  EXPECT_EQ(rings, 2);
}

}  // namespace
}  // namespace app
