/*
 * Checks what reaches the disk and what is read back: the settings store across restarts, damage
 * and failed saves, the way WriteFile replaces files, and the parsing of a settings file. The
 * store tests change values through Settings(), then either restart the engine or read the files
 * in the test's own folder.
 */
#include <fstream>

#include "engine/platform/settings_file.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using StorageTest = testing_support::EngineTest;

TEST_F(StorageTest, AChangeReachesTheDiskByItselfAndSurvivesARestart) {
  Settings().SetInt("count", 3);
  Settings().SetFloat("volume", 1);
  Settings().SetString("слово", "да");
  // The two limits must come back exact, which a detour through a float would not allow.
  Settings().SetInt("most", INT_MAX);
  Settings().SetInt("least", INT_MIN);
  while (!std::filesystem::exists(folder.Path() / "store.json")) Step();
  // Alone, and equal to what a new entry holds before it is set.
  Settings().SetInt("late", 0);
  Restart();
  EXPECT_EQ(Settings().GetInt("count"), 3);
  EXPECT_TRUE(Settings().Has("late"));
  EXPECT_EQ(Settings().GetFloat("volume"), 1);
  EXPECT_EQ(Settings().GetString("слово"), "да");
  // An entry of another type counts as absent, so the given default comes back.
  EXPECT_EQ(Settings().GetInt("слово", -1), -1);
  EXPECT_EQ(Settings().GetInt("most"), INT_MAX);
  EXPECT_EQ(Settings().GetInt("least"), INT_MIN);

  // A removal alone is a change too.
  Settings().Delete("count");
  Restart();
  EXPECT_FALSE(Settings().Has("count"));
}

TEST_F(StorageTest, ADamagedStoreIsSetAside) {
  // The text breaks off inside a key and can't be parsed. Its bytes are kept under another name,
  // and the store goes on with the new value.
  WriteFile(folder.Path() / "store.json", R"({"count": 3, "cut)");
  Settings().SetInt("count", 1);
  Restart();
  EXPECT_EQ(Settings().GetInt("count"), 1);
  EXPECT_EQ(ReadFile(folder.Path() / "store.json.damaged"), R"({"count": 3, "cut)");
  EXPECT_EQ(problems.size(), 1);
}

TEST_F(StorageTest, AnUnwritableFolderIsReportedOnceAndWrittenAsSoonAsItCanBe) {
  WriteFile(folder.Path() / "file", "");
  // A plain file stands where a folder is needed, so each save below fails, but only the first is
  // reported.
  platform.device.dataFolder = folder.Path() / "file/below";
  for (int i = 0; i < 3; ++i) {
    Settings().SetInt("count", i);
    Settings().Save();
  }
  EXPECT_EQ(Settings().GetInt("count"), 2);
  EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("Cannot save")));

  // With nothing changed since the last failure.
  std::filesystem::remove(folder.Path() / "file");
  // The failed value must still count as unsaved, or this call would find nothing to write.
  Settings().Save();
  const auto stored = SettingsStore::Parse(ReadFile(folder.Path() / "file/below/store.json"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->at("count"), SettingsStore::Stored(2));
}

TEST_F(StorageTest, AFailedWriteLeavesNothingBehind) {
  WriteFile(folder.Path() / "taken/inner", "old");
  // A folder that isn't empty can't be replaced by a file, so the write fails at its last step.
  EXPECT_THROW(WriteFile(folder.Path() / "taken", "new"), std::filesystem::filesystem_error);
  // The one entry left is the folder itself, so no temporary file remains.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(StorageTest, WhatAKilledRunLeftUnfinishedIsSweptAwayButALivingRunsFileStays) {
  const auto abandoned = folder.Path() / ".2000000000-7.unfinished";  // beyond any process id
  // Process 1 runs as long as the system does, so its file counts as still in use.
  const auto living = folder.Path() / ".1-7.unfinished";
  // Without the leading dot the name doesn't match the pattern of temporary files.
  const auto foreign = folder.Path() / "a2000000000-7.unfinished";
  for (const auto& file : {abandoned, living, foreign}) std::ofstream(file) << "half";
  // Any write into the folder sets off the sweep.
  WriteFile(folder.Path() / "file", "");
  EXPECT_FALSE(exists(abandoned));
  EXPECT_TRUE(exists(living));
  EXPECT_TRUE(exists(foreign));
}

TEST(SettingsFileTest, OnlyAnObjectOfTextsIsTaken) {
  EXPECT_EQ(ParseSettings(R"({"address": "https://a", "empty": ""})"),
            (SettingsMap{{"address", "https://a"}, {"empty", ""}}));
  // An array, a bare text, a number as a value, a cut object and no text at all.
  for (const char* text : {R"(["a", "b"])", R"("a")", R"({"id": 7})", R"({"id": )", ""})
    EXPECT_THROW(ParseSettings(text), std::invalid_argument) << text;
}

}  // namespace
}  // namespace engine
