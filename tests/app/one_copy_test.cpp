// Two programs on one data folder: the second is turned away before it reads anything, and can ask the first to come
// forward.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdio>

#include "app/doorbell.h"
#include "engine/storage/data_folder_claim.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using testing::HasSubstr;

struct Finished {
  int status = -1;
  std::string output;
};

// The driver, in a process of its own, on this data folder.
Finished Play(const fs::path& data, const std::string& script) {
  const fs::path driver = fs::read_symlink("/proc/self/exe").parent_path() / "tovalinka-play";
  const std::string command =
      fmt::format("printf '{}' | '{}' --data-dir '{}' - 2>&1", script, driver.string(), data.string());
  FILE* pipe = popen(command.c_str(), "r");
  Finished finished;
  char buffer[4096];
  for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) finished.output.append(buffer, read);
  const int status = pclose(pipe);
  finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return finished;
}

TEST(OneCopyTest, ASecondProgramOnTheFolderIsTurnedAwayAndTheFirstKeepsItsStore) {
  const TemporaryFolder folder;
  const fs::path data = folder.Path() / "data";
  {
    const DataFolderClaim held(data);
    EXPECT_THROW(DataFolderClaim{data}, DataFolderInUse);
    const auto refused = Play(data, "open WordsEng\\nsolve 1\\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.output, HasSubstr("another copy of the app is using the data folder " + data.string()));
    EXPECT_FALSE(fs::exists(data / "store.json"));
  }
  const auto played = Play(data, "open WordsEng\\nsolve 1\\n");
  EXPECT_EQ(played.status, 0) << played.output;
  EXPECT_TRUE(fs::exists(data / "store.json"));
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
