// The whole app on a data folder that is unwritable, full or damaged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/storage/files.h"
#include "play/script.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// Between them these two read and write every kind of stored file.
constexpr auto kStory = "open Painting\nsolve 1\n";
constexpr auto kFreePainting = "tap FreePainting\nuntil scene FreePainting\nsolve 1\n";

// While it lives, no file takes a single byte.
class FullDisk {
 public:
  FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_before);
    const rlimit none{0, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  sighandler_t _handler;
  rlimit _before{};
};

class DataFolderTest : public testing::Test {
 protected:
  // One run of the app. Gives its warnings and errors.
  std::vector<std::string> Run(const std::string& script) {
    play::Session session({.dataFolder = data});
    play::Play(session, script);
    std::vector<std::string> problems = session.Lines();
    std::erase_if(problems, [](const auto& line) { return !line.starts_with("log ") || line.starts_with("log info"); });
    return problems;
  }

  std::map<fs::path, Bytes> Files() const {
    std::map<fs::path, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
      // The lock that keeps a second copy out holds nothing.
      if (entry.is_regular_file() && entry.path().filename() != ".lock") files[entry] = ReadFile(entry);
    }
    return files;
  }

  TemporaryFolder folder;
  fs::path data = folder.Path() / "data";
};

TEST_F(DataFolderTest, AnUnwritableFolderIsExplainedFirstAndTheGamesPlayOn) {
  WriteFile(data, "a file in the folder's place");
  const auto problems = Run(std::string(kStory) + kFreePainting + "leave\nopen Words\nsolve 1\n");
  ASSERT_FALSE(problems.empty());
  EXPECT_THAT(problems.front(), HasSubstr("will not be kept"));
  EXPECT_THAT(problems, Contains(HasSubstr("will not be kept")).Times(1));
}

TEST_F(DataFolderTest, AFullDiskCostsNothingThatWasStoredBefore) {
  Run(std::string(kStory) + kFreePainting);
  const auto before = Files();
  const auto problems = [&] {
    const FullDisk full;
    return Run(std::string(kStory) + kFreePainting);
  }();
  EXPECT_THAT(problems, Contains(HasSubstr("will not be kept")));
  EXPECT_TRUE(Files() == before);
}

// What the app says, beside the name of the file, of each kind of stored file that it cannot read.
constexpr std::pair<std::string_view, std::string_view> kComplaints[] = {
    {"store.json", "cannot be read; they were set aside as store.json.damaged"},
    {"Localization.txt", "is damaged; the shipped table replaces it"},
    {"dragon.txt", "Can't read the colours"},
    {".png", "Can't read picture"},
};

std::string_view ComplaintAbout(const fs::path& file) {
  for (const auto& [ending, complaint] : kComplaints) {
    if (file.string().ends_with(ending)) return complaint;
  }
  return {};
}

TEST_F(DataFolderTest, EachDamagedFileIsNamedAndLeavesTheOthersAsTheyWere) {
  Run(std::string(kStory) + kFreePainting);
  const auto sound = Files();
  ASSERT_GE(sound.size(), 8);
  for (const auto& [damaged, bytes] : sound) {
    const std::string_view complaint = ComplaintAbout(damaged);
    ASSERT_FALSE(complaint.empty()) << "no case for " << damaged;
    for (const Bytes& damage : {bytes.substr(0, bytes.size() / 2) + "\n?", Bytes()}) {
      SCOPED_TRACE(damaged.string() + (damage.empty() ? ", emptied" : ", cut short"));
      for (const auto& [file, whole] : sound) WriteFile(file, whole);
      WriteFile(damaged, damage);
      const auto problems =
          Run("open Painting\ntap FreePainting\nuntil scene FreePainting\nwait 1\ntap StampTool\nwait 1\n");
      EXPECT_THAT(problems, Contains(AllOf(HasSubstr(damaged.string()), HasSubstr(complaint))));
      for (const auto& [file, whole] : sound) {
        if (file != damaged && file.filename() != "store.json") EXPECT_TRUE(ReadFile(file) == whole) << file;
      }
    }
  }
}

}  // namespace
}  // namespace app
