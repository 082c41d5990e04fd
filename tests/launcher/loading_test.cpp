/*
 * Follows game packages that fail to open and are then fetched from a local server by tapping
 * their icons. The fixture spoils two packages and taps both, so each test starts with Math and
 * Words not loaded. One transfer runs while the others wait, and tests stall the server to look at
 * that moment. Results are read from the icons, the stored settings, the files and the printed
 * lines.
 */
#include <thread>

#include "bake/zip_writer.h"
#include "engine/core/assets.h"
#include "engine/net/web.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "launcher/loading/game_loader.h"
#include "launcher/loading/special_object_manager.h"
#include "launcher_test.h"
#include "support/test_server.h"

namespace Tovalinka {
namespace {

using enum GameBundleStates;

constexpr auto kMathPath = "//tovalinko/v3/math/v7/Android/math";
constexpr auto kWordsPath = "//tovalinko/v3/words/v7/Android/words";

// The maths package is missing, the Russian word package has no scene, and both have been tapped once.
class LoadingTest : public LauncherTest {
 protected:
  LoadingTest() {
    // The options are handed over in Launch, so the address has to be set before it.
    options.settings = {{"content_server", server.Address()}};
    Launch();
    std::filesystem::remove(PackageFile(Games::Math));
    WriteFile(PackageFile(Games::Words), bake::Zip({{"readme", "no scene"}}));
    // A path left from an earlier download, which the failed opening has to remove.
    Settings().SetString("mathBundlePath", "stale");
    Play("tap Math\nwait 0.5\ntap Words\nwait 0.5");
  }

  static GameBundleStates StateOf(std::string_view icon) {
    return FindNode(icon)->Require<GameLoader>().GameBundleState();
  }
  // For a transfer that virtual time does not wait for.
  void StepUntil(const std::function<bool()>& condition) {
    // Measured in real time, because the transfer uses a real connection. A stuck one ends with a
    // failure after two minutes and does not hang the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) throw play::Failure("the transfer does not move");
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      session->Step();
    }
  }
  void StartStalledDownloads() {
    // Half of the 100,000 bytes arrive and then the server waits, which makes the slider stand at
    // exactly 0.5. Words stays queued behind it until Release.
    server.Answer(kMathPath, {.body = std::string(100'000, 'm'), .stallAfter = 50'000});
    server.Answer(kWordsPath, {"words"});
    // Virtual time would otherwise wait for the stalled transfer, and the scripted taps could not
    // go on.
    Use<Web>().holdsVirtualTime = false;
    Play("tap Math\ntap Words");
    StepUntil([] { return FindNode("Math/Progress")->Require<Slider>().GetValue() == 0.5f; });
  }

  testing_support::TestServer server;
};

TEST_F(LoadingTest, APackageThatFailsLeavesTheMenuUsable) {
  EXPECT_THAT(session->Lines(), Contains(fmt::format("log error Bundle at path {} cannot be loaded.",
                                                     PackageFile(Games::Math).string())));
  EXPECT_TRUE(FindNode("Math/NotLoaded"));
  EXPECT_TRUE(FindNode("Words/NotLoaded"));
  EXPECT_FALSE(Settings().Has("mathBundlePath"));
  // A package without a scene must not stay mounted, or its files would still be found.
  EXPECT_FALSE(Use<Assets>().Holder("readme"));
  Enter(Games::Painting);
}

TEST_F(LoadingTest, DownloadsRunOneAtATimeAndStoreTheirOwnKeys) {
  StartStalledDownloads();
  // A waiting package already counts as Loading, although only the address of Math has been
  // requested.
  EXPECT_EQ(StateOf("Words"), Loading);
  EXPECT_FALSE(FindNode("Words/NotLoaded") || FindNode("Words/Loaded")) << "a waiting package shows neither face";
  EXPECT_THAT(Printed("log info AddDownload: "), ElementsAre(server.Address(kMathPath)));

  server.Release();
  StepUntil([] { return StateOf("Words") == Loaded; });
  EXPECT_EQ(StateOf("Math"), Loaded);
  EXPECT_TRUE(FindNode("Math/Loaded") && !FindNode("Math/NotLoaded"));
  EXPECT_FALSE(FindNode("Progress"));
  EXPECT_EQ(ReadFile(Settings().GetString("mathBundlePath")).size(), 100'000u);
  EXPECT_EQ(ReadFile(Settings().GetString("wordsBundlePath")), "words");
  // The stored version joins the two numbers in the address, v3 and v7.
  EXPECT_EQ(Settings().GetString("mathBundleVersion"), "3.7");
  EXPECT_THAT(Printed("stat QUOV_GAME_DOWNLOAD_"), ElementsAre("Math", "Words"));
}

TEST_F(LoadingTest, APauseCancelsTheQueueAndALateReportCompletesNoOtherJob) {
  StartStalledDownloads();
  IDownloader& downloader = SpecialObjectManager::Instance().Downloader();
  // A copy of the callback, used below to send a report for a job that the pause has already
  // cancelled.
  const auto lateReport = downloader.DownloadSucceded;
  Play("pause\nresume");
  EXPECT_EQ(StateOf("Math"), NotLoaded);
  EXPECT_EQ(StateOf("Words"), NotLoaded);
  EXPECT_FALSE(FindNode("Progress"));
  // Cancelling also deletes the half that had arrived.
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "downloads/math"));

  server.Answer(kWordsPath, {.body = "words", .stallAfter = 1});
  Play("tap Words");
  // Words is the current job by now. The old report must neither finish it nor store a path under
  // its key.
  lateReport(*downloader.GetDownloads().front(), "math");
  EXPECT_EQ(StateOf("Words"), Loading);
  EXPECT_FALSE(Settings().Has("wordsBundlePath"));
  server.Release();
}

TEST_F(LoadingTest, AFailureShowsOnePopupAndCanBeRetried) {
  server.Answer(kWordsPath, {"words"});
  // Math has no answer on the server, so it fails and opens the popup, which has to be closed
  // before the icon can be tapped again.
  Play("tap Words\nwait 1\ntap Math\nwait 1");
  EXPECT_EQ(TextOf("Message(Clone)/Panel/Heading"), "The download failed");
  Play("tap Ok\nwait 1");
  EXPECT_FALSE(FindNode("Message(Clone)"));
  EXPECT_EQ(StateOf("Math"), NotLoaded);

  server.Answer(kMathPath, {"math"});
  Play("tap Math\nwait 1");
  EXPECT_EQ(StateOf("Math"), Loaded);
}

TEST_F(LoadingTest, WithoutNetworkOrRoomNothingIsFetched) {
  session->GetPlatform().reachable = false;
  Play("tap Math\nwait 1");
  EXPECT_EQ(TextOf("Message(Clone)/Panel/Heading"), "No internet");
  Play("tap Ok\nwait 1");

  session->GetPlatform().reachable = true;
  // The announced 9,000,000,000,000,000 bytes cannot fit, so the package is refused from its size
  // alone.
  server.Answer(kMathPath, {.headers = {{"Content-Length", "9000000000000000"}}});
  Play("tap Math\nwait 1");
  EXPECT_THAT(TextOf("Message(Clone)/Panel/Words"), HasSubstr("not enough room"));
  EXPECT_EQ(StateOf("Math"), NotLoaded);
  // Both refusals come before a download is added, so nothing has to be cancelled.
  EXPECT_THAT(Printed("log info AddDownload: "), IsEmpty());
}

}  // namespace
}  // namespace Tovalinka
