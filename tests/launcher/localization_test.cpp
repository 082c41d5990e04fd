/*
 * Exercises text lookup from raw CSV rows up to a label in a scene. Ship mounts a table under a
 * version; the lookup works from a copy in a persistent file, which stays in use until the version
 * changes or the copy proves damaged. What the engine reports gathers in the problems list, so
 * matching that list exactly also shows that nothing else was reported.
 */
#include "launcher/localization/localization.h"

#include "app/app_types.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "launcher/localization/byte_reader.h"
#include "launcher/localization/localization_initializer.h"
#include "support/engine_test.h"

namespace Tovalinka {
namespace {

using Localization::Get;
using testing::ElementsAre;
using testing::HasSubstr;

// Leading blank lines are skipped and a trailing comma adds no cell, so "key,word," gives two
// cells, while a quoted empty text counts as one.
TEST(ByteReaderTest, ReadsRows) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"\r\n\na,,b\r\nnext", {"a", "", "b"}},
      {"key,word,", {"key", "word"}},
      {R"(a\nb,"x, ""y""",z)", {"a\nb", "x, \"y\"", "z"}},
      {"a,\"two\nlines\"", {"a", "two\nlines"}},
      {"a,\"\"", {"a", ""}},
  };
  for (const auto& [text, cells] : cases) {
    ByteReader reader(text);
    EXPECT_EQ(reader.ReadCSV()->ToArray(), cells) << text;
  }
  EXPECT_EQ(ByteReader("a,\"never closed").ReadCSV(), nullptr);
}

class LocalizationTest : public testing_support::EngineTest {
 protected:
  // The copy on disk outlives the restart, so a second call with the same version still meets the
  // earlier rows.
  void Ship(const std::string& rows, const char* version = "1") {
    Restart();
    Mount({}, {{"Localization", "KEY,English,Russian,Hindi,Portuguese\n" + rows}, {"LocalizationVersion", version}});
  }
};

TEST_F(LocalizationTest, LookupsFallBack) {
  // CAT comes twice: the later row wins and the repeat is reported. DOG has an empty Russian cell
  // and falls back to English; BARE has no text at all and gives its key.
  Ship("CAT,cat,кот\nDOG,dog,\nBARE\nTAP,tap,жми\nTAP Controller,press,\nCAT,cat,кошка");
  Localization::SetLanguage("Russian");
  for (const auto& [key, text] : {std::pair{"CAT", "кошка"}, {"DOG", "dog"}, {"BARE", "BARE"}, {"TAP", ""}, {"", ""}}) {
    EXPECT_EQ(Get(key), text);
  }
  EXPECT_THAT(problems, ElementsAre("Localization key 'CAT' is already present"));

  // The table has no Welsh column, so English is chosen until Set adds a Welsh text; DOG, still
  // without one, stays English.
  Localization::SetLanguage("Welsh");
  EXPECT_EQ(Localization::language(), "English");
  Localization::Set("Welsh", "CAT", "cath {0}");
  Localization::SetLanguage("Welsh");
  EXPECT_EQ(Localization::Format("CAT", 2), "cath 2");
  EXPECT_EQ(Get("DOG"), "dog");
}

TEST_F(LocalizationTest, TheCopyIsRenewedForANewVersionOrWhenDamaged) {
  Ship("A,first");
  EXPECT_EQ(Get("A"), "first");
  Ship("A,second");
  EXPECT_EQ(Get("A"), "first");
  Ship("A,second", "2");
  EXPECT_EQ(Get("A"), "second");
  // The last is cut short: it lacks a shipped key.
  for (const char* damage : {"", "noise", "no,ise\n1,2", "KEY,English", "KEY,English\nA,third\n"}) {
    WriteFile(Localization::PathToPersistentFile(), damage);
    Ship("A,third\nB,fourth", "2");
    EXPECT_EQ(Get("B"), "fourth") << damage;
    EXPECT_THAT(problems, ElementsAre(HasSubstr("Localization.txt is damaged"))) << damage;
    problems.clear();
  }

  Localization::UpdateLocalizationFile("noise");
  Localization::UpdateLocalizationFile("KEY,English\nA,updated");
  // The update survives because version and keys still match; a shipped key missing from it would
  // count as damage.
  Ship("A,third", "2");
  EXPECT_EQ(Get("A"), "updated");
  EXPECT_THAT(problems, ElementsAre("Wrong CSV file"));
}

TEST_F(LocalizationTest, WithoutATableASingleLanguageServes) {
  EXPECT_EQ(Get("A"), "");
  EXPECT_THAT(problems, testing::Contains("No localization data present"));
  Restart();
  Mount({}, {{"English", "// A = no\n A = one\\ntwo \nB="}});
  EXPECT_EQ(Get("A"), "one\ntwo");
  EXPECT_EQ(Get("B"), "B");
}

TEST_F(LocalizationTest, TheDeviceChoosesTheLanguage) {
  Ship("A,a");
  // Portuguese depends on the region: pt_BR gets it, pt_PT gets English.
  const std::pair<const char*, const char*> cases[] = {{"ru_RU.UTF-8", "Russian"}, {"C", "English"},
                                                       {"hi_IN", "Hindi"},         {"pt_PT", "English"},
                                                       {"pt_BR", "Portuguese"},    {"fil_PH", "English"}};
  for (const auto& [locale, language] : cases) {
    platform.device.locale = locale;
    Node::Create("Start").Add<LocalizationInitializer>();
    EXPECT_EQ(Localization::language(), language) << locale;
  }
}

TEST_F(LocalizationTest, ALabelAppendsToItsOriginalText) {
  app::RegisterAllTypes();
  Ship("CATS,cats,кота");
  OpenScene("[{name: Label, Text: '3', UiTextLocalizer: {_localizedKey: ' CATS ', _append: true}}]");
  Step();
  EXPECT_EQ(FindFirst<Text>()->text, "3 cats");
  // The label is rebuilt from its first text, "3"; appending to what it shows would give "3 cats
  // кота".
  Localization::SetLanguage("Russian");
  EXPECT_EQ(FindFirst<Text>()->text, "3 кота");
}

}  // namespace
}  // namespace Tovalinka
