/*
 * Writes small content trees, bakes them and checks the packages, faults and rewrites that come
 * out. Write lays down sources, Baked hands back a package to read from, and Bake tells which
 * faults were found and which outputs were written. Bakes within a test build on what earlier ones
 * left, so the order of writes and bakes matters.
 */
#include "content_folder.h"
#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Packages = ContentFolder;

TEST_F(Packages, ALaterFolderOverridesAnEarlierOne) {
  Write("edition/package.yaml", "{output: deep/edition, folders: [game, edition], namespaces: [A.B]}");
  Write("game/Word.txt", "кот");
  Write("game/events/cat.xml", "<a/>");
  Write("edition/Word.txt", "cat");
  const auto edition = Baked("deep/edition");
  EXPECT_EQ(edition->Read("Word"), "cat");
  EXPECT_EQ(edition->Read("events/cat.xml"), "<a/>");
  EXPECT_THAT(edition->Namespaces(), ElementsAre("A.B"));
  // The plain game package keeps its own word: the override belongs to the edition's folder list
  // alone.
  EXPECT_EQ(Baked()->Read("Word"), "кот");
}

TEST_F(Packages, TextsOfAllFoldersMakeOneTable) {
  Write("base/texts.yaml", R"(HI: {en: "Hi, \"you\"\nthere", ru: Привет})");
  Write("game/texts.yaml", "SITE: example");
  const auto first = Baked("resources");
  // Quotes inside a text are doubled, a line break becomes a backslash and an n, and a text given
  // without languages, such as SITE, fills both columns.
  EXPECT_EQ(first->Read("Localization"),
            "KEY,English,Russian\nHI,\"Hi, \"\"you\"\"\\nthere\",Привет\nSITE,example,example\n");

  Write("game/texts.yaml", "SITE: elsewhere");
  EXPECT_NE(Baked("resources")->Read("LocalizationVersion"), first->Read("LocalizationVersion"));

  Write("game/texts.yaml", "BYE: {en: Bye}\nHI: Hello");
  EXPECT_THAT(Bake().faults,
              ElementsAre("content/game/texts.yaml:1: \"BYE\" has no Russian text",
                          "content/game/texts.yaml:2: \"HI\" has other texts at content/base/texts.yaml:1"));
}

TEST_F(Packages, AnUnknownTextKeyIsRefused) {
  Write("base/package.yaml", "{output: resources, folders: [base], textKeyFields: [key]}");
  Write("game/texts.yaml", "PLAY: Play");
  // X passes because "other" is not among textKeyFields; the nested key is looked up like the
  // outer one.
  Write("game/menu.data.yaml", "- {key: PLAY, other: X}\n- {label: {key: PLA}}");
  EXPECT_THAT(Bake().faults, ElementsAre("content/game/menu.data.yaml:2: there is no text \"PLA\""));
}

TEST_F(Packages, AreWrittenAgainOnlyWhenSomethingInThemChanged) {
  Write("base/_dot.svg", "<svg viewBox='0 0 4 4'><rect width='4' height='4' fill='red'/></svg>");
  Write("game/a.svg", "<svg viewBox='0 0 4 4'><image href='art:_dot'/></svg>");
  EXPECT_THAT(Bake().written, ElementsAre("resources", "game"));
  EXPECT_THAT(Bake().written, IsEmpty());

  Write("base/_dot.svg", "<svg viewBox='0 0 4 4'><rect width='4' height='4' fill='blue'/></svg>");
  EXPECT_THAT(Bake().written, ElementsAre("game"));

  const engine::Bytes good = engine::ReadFile(options.assets / "game");
  fs::resize_file(options.assets / "game", 10);
  // With the output cut to 10 bytes and the cached entries halved, neither can be reused, so the
  // same bytes must be made afresh.
  for (const auto& kept : fs::directory_iterator(options.cache)) fs::resize_file(kept, kept.file_size() / 2);
  EXPECT_THAT(Bake().written, ElementsAre("game"));
  EXPECT_EQ(engine::ReadFile(options.assets / "game"), good);
}

}  // namespace
