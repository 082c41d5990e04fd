/*
 * Builds a temporary assets folder with a tiny package for each game and drives the real launcher
 * over it. Launch must come first, because the other steps work on its session; Enter and Leave go
 * into a game and back. The remaining helpers read what the app shows or prints.
 */
#include "launcher_test.h"

#include "app/start.h"
#include "bake/zip_writer.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "launcher/loading/download_options.h"
#include "launcher/shell/tovalinka_shared.h"
#include "play/bots/launcher_bot.h"
#include "support/yaml.h"

namespace Tovalinka {
namespace {

// The Home button sends Leave to the state machine of Hud, which opens _CleanScene. Leave()
// depends on this way back to the launcher.
constexpr auto kGameScene = R"yaml(
nodes:
  - name: Hud
    Canvas:
    StateMachine: {states: {Play: {on: {Leave: Leave}}, Leave: {do: [{OpenScene: _CleanScene}]}}}
    children: [{name: Home, Button: "Hud:SendEvent(Leave)"}]
  - {name: Kept, DontDestroyQuov: , children: [{name: MarkedChild, ObjectCrossGameSaver: }]}
  - {name: Saved, DontDestroyQuov: , ObjectCrossGameSaver: })yaml";

}  // namespace

LauncherTest::LauncherTest() {
  options.dataFolder = data.Path();
  options.assetsFolder = assets.Path();
  // Resources are linked, while the packages are written into the temporary folder, so a test can
  // replace or delete a package without changing the shipped assets.
  std::filesystem::create_symlink(app::ShippedAssetsFolder() / "resources", assets.Path() / "resources");
  const Bytes scene = testing_support::Yaml(kGameScene).Encode();
  for (const char* path : {"Words/Android/words", "Math/math", "wordseng/Android/wordseng"}) {
    WriteFile(assets.Path() / path, bake::Zip({{"_Start.scene", scene}}));
  }
  for (const char* path : {"Painting/Android/painting", "atlasANDROID"}) {
    WriteFile(assets.Path() / path, bake::Zip({{"Menu.scene", scene}}));
  }
}

void LauncherTest::Launch() {
  // The old session ends before the new one opens the same data folder, so whatever was stored
  // there is carried over.
  session.reset();
  session.emplace(options);
  session->WaitUntil("the launcher", play::IsInLauncher);
  session->Step(2);
}

std::filesystem::path LauncherTest::PackageFile(Games game) const {
  // Joined as text, so ShippedPath has to bring its own separator. The path operator would drop
  // the folder if that text began with a slash.
  return assets.Path().string() + ConcreteOptions::Options(game).ShippedPath;
}

void LauncherTest::Enter(Games game) {
  play::TapGameIcon(*session, EnumName(game));
  session->WaitForNode("Home");
  EXPECT_TRUE(FindNode("Loading"));
  // The small game scene has nothing that hides the loading screen, so it is done here.
  TovalinkaShared::Instance().LoaderManager()->HideLoading();
}

void LauncherTest::Leave() {
  session->TapWhenFree("Home");
  session->WaitUntil("the launcher", play::IsInLauncher);
  session->Step(2);
}

std::string LauncherTest::NamedButton() {
  session->WaitForNode("Prompt");
  for (const char* shape : {"circle", "square", "triangle", "star"}) {
    // The prompt has a no-break space before "seconds", and an ordinary one would not match. An
    // unknown prompt throws with its text, so a changed wording is easy to recognise.
    if (TextOf("Prompt") == fmt::format("Press the {} and hold it for 2\u00a0seconds", shape)) return shape;
  }
  throw play::Failure("the gate asks: " + TextOf("Prompt"));
}

void LauncherTest::PassGate() {
  session->Wait(0.5f);
  // Held for 2.1 seconds, just over the 2 that the prompt asks for.
  Play("hold " + NamedButton() + " 2.1\nwait 0.6");
}

std::vector<std::string> LauncherTest::Printed(std::string_view start) const {
  std::vector<std::string> lines;
  for (const std::string& line : session->Lines()) {
    // Only the rest of the line is kept: "log info AddDownload: " leaves the bare address.
    if (line.starts_with(start)) lines.push_back(line.substr(start.size()));
  }
  return lines;
}

std::string LauncherTest::TextOf(std::string_view node) { return FindNode(node)->Require<Text>().text; }

}  // namespace Tovalinka
