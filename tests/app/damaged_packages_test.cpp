// Each entry of a shipped package, damaged in turn by one flipped byte, as a bad disk or a broken copy leaves it. The
// app runs as it does for a user: an exception out of a callback is logged and the frame goes on. However the damage
// shows, the app must not crash, and a child must come back to the fairground within a few seconds, by the game's
// own doing or by a finger on its way home, and then be able to play on. The log tells each fault once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/start.h"
#include "engine/input/pointers.h"
#include "engine/render/text_renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/button.h"
#include "launcher/loading/download_options.h"
#include "play/bots/bot.h"
#include "play/bots/launcher_bot.h"

namespace app {
namespace {

using namespace engine;
using testing::HasSubstr;
using Tovalinka::Games;

uint32_t Number(const Bytes& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// Where each entry's bytes lie in a zip archive. The packages store them as they are.
struct Place {
  size_t start;
  size_t size;
};

std::map<std::string, Place> EntriesOf(const Bytes& zip) {
  const size_t end = zip.rfind("PK\5\6");
  std::map<std::string, Place> entries;
  for (size_t at = Number(zip, end + 16, 4), count = Number(zip, end + 10, 2); count-- > 0;) {
    const size_t nameLength = Number(zip, at + 28, 2), local = Number(zip, at + 42, 4);
    const size_t start = local + 30 + Number(zip, local + 26, 2) + Number(zip, local + 28, 2);
    entries[zip.substr(at + 46, nameLength)] = {start, Number(zip, at + 20, 4)};
    at += 46 + nameLength + Number(zip, at + 30, 2) + Number(zip, at + 32, 2);
  }
  return entries;
}

// The checksum no longer matches, so every read of the entry fails.
Bytes Damaged(Bytes zip, const Place& place) {
  zip[place.start + place.size / 2] ^= 0x55;
  return zip;
}

std::string ShippedPath(Games game) { return Tovalinka::ConcreteOptions::Options(game).ShippedPath.substr(1); }

// A button of a game's way home that a finger can reach.
Ref<Node> WayHome() {
  for (const auto& button : FindAll<Button>()) {
    Node& node = button->GetNode();
    if ((node.name == "Home" || node.name == "Back") && button->IsActiveAndEnabled() && button->IsInteractable() &&
        Reaches(ScreenCenterOf(node), node)) {
      return node;
    }
  }
  return nullptr;
}

class DamagedTest : public testing::Test {
 protected:
  // Every package is the shipped one, until a test writes its own in place.
  DamagedTest() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedAssetsFolder())) {
      const auto path = assets.Path() / std::filesystem::relative(entry.path(), ShippedAssetsFolder());
      if (entry.is_directory()) {
        std::filesystem::create_directories(path);
      } else {
        std::filesystem::create_symlink(entry.path(), path);
      }
    }
    options.assetsFolder = assets.Path();
    options.dataFolder = data.Path();
  }

  void Start() {
    session.reset();
    session.emplace(options);
    session->ignoreEscapes = true;
  }
  void Launch() {
    Start();
    session->WaitUntil("the launcher", play::IsInLauncher);
    session->Step(2);
  }
  void Write(const std::string& package, const Bytes& bytes) {
    std::filesystem::remove(assets.Path() / package);
    WriteFile(assets.Path() / package, bytes);
  }

  // Whether the app is back in the launcher within a few seconds, touched only where a child could.
  bool ComesBack(std::string_view entry) {
    constexpr int kFewSeconds = 20;
    for (int second = 0; !play::IsInLauncher(); ++second) {
      if (second == kFewSeconds) {
        ADD_FAILURE() << entry << ": no way back to the launcher in " << kFewSeconds << " s";
        return false;
      }
      if (const auto home = WayHome()) session->Tap(ScreenCenterOf(*home));
      session->TryWaitUntil(play::IsInLauncher, 1);
    }
    session->Step(2);
    return true;
  }

  // Each line that names the entry is there once, and names it once.
  void ExpectToldOnce(const std::string& entry, size_t since) const {
    const std::string named = '"' + entry + '"';
    std::set<std::string> told;
    for (size_t line = since; line < session->Lines().size(); ++line) {
      const std::string& text = session->Lines()[line];
      if (text.find(named) == text.npos) continue;
      EXPECT_TRUE(told.insert(text).second) << entry << " is told again: " << text;
      EXPECT_EQ(text.find(named), text.rfind(named)) << entry << " is named more than once: " << text;
    }
  }

  TemporaryFolder assets;
  TemporaryFolder data;
  play::Options options;
  std::optional<play::Session> session;
};

// The entries of one game's package, in a share of them so that the shares can run side by side.
struct Share {
  Games game;
  int part;
  int parts;
};

class DamagedPackageTest : public DamagedTest, public testing::WithParamInterface<Share> {};

TEST_P(DamagedPackageTest, EveryEntryLeavesAWayBack) {
  const auto [game, part, parts] = GetParam();
  Launch();
  const std::string package = ShippedPath(game);
  const std::string booth(EnumName(game));
  const Bytes shipped = ReadFile(ShippedAssetsFolder() / package);
  int index = 0;
  for (const auto& [entry, place] : EntriesOf(shipped)) {
    if (place.size == 0 || index++ % parts != part) continue;
    Write(package, Damaged(shipped, place));
    const size_t since = session->Lines().size();
    bool back = false;
    try {
      play::TapGameIcon(*session, booth);
      back = ComesBack(entry);
    } catch (const play::Failure& failure) {
      ADD_FAILURE() << entry << ": " << failure.what();
    }
    ExpectToldOnce(entry, since);
    // A booth marked as failed fetches its package on a tap, until another game is played.
    if (!back || FindNode(booth + "/NotLoaded")) Launch();
  }
}

// The Russian puzzle plays its film on every visit, and is the slowest to go through.
std::vector<Share> Shares() {
  std::vector<Share> shares;
  for (const auto& [game, parts] :
       {std::pair{Games::Words, 8}, {Games::Math, 2}, {Games::Painting, 1}, {Games::WordsEng, 2}, {Games::Atlas, 4}}) {
    for (int part = 0; part < parts; ++part) shares.push_back({game, part, parts});
  }
  return shares;
}

INSTANTIATE_TEST_SUITE_P(Games, DamagedPackageTest, testing::ValuesIn(Shares()), [](const auto& info) {
  return fmt::format("{}{}", EnumName(info.param.game), info.param.part);
});

using DamagedResourcesTest = DamagedTest;

// The fairground's own package: the launcher comes up and a game can be visited, or the screen says which entry
// failed.
TEST_F(DamagedResourcesTest, EveryEntryLeavesTheLauncherOrSaysWhichFailed) {
  const std::string package = "resources";
  const Bytes shipped = ReadFile(ShippedAssetsFolder() / package);
  for (const auto& [entry, place] : EntriesOf(shipped)) {
    if (place.size == 0) continue;
    Write(package, Damaged(shipped, place));
    const std::string named = '"' + entry + '"';
    try {
      Start();
    } catch (const ContentError& error) {
      // Without its table of contents, the package is not opened at all, and the app ends saying so.
      EXPECT_EQ(entry, "package");
      EXPECT_THAT(error.what(), HasSubstr(named));
      continue;
    }
    session->WaitUntil("the launcher or a word why not", [] { return play::IsInLauncher() || FindNode("Failure"); });
    if (const auto failure = FindNode("Failure")) {
      EXPECT_THAT(failure->Require<TextRenderer>().text, HasSubstr(named));
      EXPECT_TRUE(session->Printed("log error Cannot load the scene \"Tovalinka\""));
    } else {
      try {
        play::TapGameIcon(*session, "Math");
        ComesBack(entry);
      } catch (const play::Failure& failure) {
        ADD_FAILURE() << entry << ": " << failure.what();
      }
    }
    ExpectToldOnce(entry, 0);
  }
}

// Some entries are read only once the child plays on, and so a round is played first.
TEST_F(DamagedResourcesTest, DeeperInAGameThereIsAWayBackToo) {
  const struct {
    Games game;
    const char* entry;
  } cases[] = {
      {Games::WordsEng, "PuzzleGame.playlist"},
      {Games::Words, "PuzzleGame.scene"},
      {Games::Atlas, "Gallery.zip"},
      {Games::Painting, "ChickenAndDragon.scene"},
  };
  Launch();
  for (const auto& [game, entry] : cases) {
    SCOPED_TRACE(entry);
    const std::string package = ShippedPath(game);
    const Bytes shipped = ReadFile(ShippedAssetsFolder() / package);
    Write(package, Damaged(shipped, EntriesOf(shipped).at(entry)));
    Launch();
    try {
      play::Open(*session, std::string(EnumName(game)));
      play::Solve(*session, 1);
    } catch (const play::Failure&) {  // NOLINT(bugprone-empty-catch): the game may well have left by itself
    }
    ComesBack(entry);
    EXPECT_TRUE(session->Printed("sound WayBack"));
    EXPECT_TRUE(FindNode(std::string(EnumName(game)) + "/NotLoaded"));
    ExpectToldOnce(entry, 0);
    Write(package, shipped);
  }
}

}  // namespace
}  // namespace app
