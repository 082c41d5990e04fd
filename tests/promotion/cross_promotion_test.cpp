/*
 * Runs the banner controller against an HTTPS test server and checks which requests it sends, what
 * it shows and which pages it opens. The fixture prepares answers for a working setup, and a test
 * replaces them before Begin, because the controller fetches its limits, banners and pictures as
 * it starts. Show then asks for a banner, and Reports reads back what the server was told about
 * it. Minutes pass by moving the platform's clock, not by waiting. Two tests leave the controller
 * out and drive the banner storage or the picture cache directly.
 */
#include "engine/net/web.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "promotion/banner_test.h"
#include "promotion/vyx_banner/picture_cache.h"
#include "promotion/vyx_banner/vyx_banner_main.h"

namespace VyxBanner {
namespace {

using namespace std::chrono_literals;

constexpr auto kQuery = "bundle_id=app.tovalinka&platform=android";

class CrossPromotionTest : public BannerTest {
 protected:
  CrossPromotionTest() {
    platform.device.settings = {{"ad_server", server.Address()}};
    // The values come both as numbers and as quoted text, as in 4.5 and "2", and the controller
    // has to read either. Ordinary banners get two shows a session, videos and others one.
    server.Answer("/api/v1/frequence",
                  {R"({"status": "TRUE", "frequence_banner_time": 4.5, "frequence_banner_session": "2",
        "frequence_video_time": 0, "frequence_video_session": 1, "frequence_other_time": 0, "frequence_other_session": 1})"});
    server.Answer("/media/*", {Picture()});
    server.Answer("/api/v1/logs", {"ok"});
    Offer(Item("a&b", "HTTPS://Shop.test"));
    // The key's presence marks the game as launched before. Without it, the run counts as the
    // first and shows no ads.
    Settings().SetInt(BannerUtils::GameEverLaunchedKey, 0);
  }

  // Cutting off "https:" leaves an address that begins with "//", so the controller has to supply
  // the scheme itself.
  std::string Media(const std::string& name) const { return server.Address("/media/" + name).substr(strlen("https:")); }
  // The picture is named after the first letter of the id, so "a&b" uses a.png. Extra fields are
  // pasted in as they are and have to begin with their own comma.
  std::string Item(const std::string& id, const std::string& link, const std::string& more = "") const {
    return fmt::format(R"("{0}": {{"id": "{0}", "image": "{1}", "link": "{2}", "campaign_id": 1{3}}})", id,
                       Media(id.substr(0, 1) + ".png"), link, more);
  }
  void Offer(const std::string& items) {
    server.Answer("/api/v1/banners", {R"({"banners": {)" + items + R"(}, "Campaigns": [{"id": 1, "priority": 3}]})"});
  }

  VyxBannerMain& Begin(const std::string& beside = "") {
    // The certificate has to be known before the scene opens, since the controller's first
    // requests go out during the wait that follows.
    Use<Web>().trustedCertificates = server.CertificateFile();
    Open("VyxBanner", "VyxBannerMain: {BannerTemplate: '@view'}" + beside);
    Wait(1);
    return *VyxBannerMain::Instance();
  }
  bool Show() {
    const bool shown = VyxBannerMain::Instance()->ShowBannerIfPossible(nullptr);
    Wait(0.5f);
    return shown;
  }
  std::vector<std::string> Reports() {
    Wait(0.2f);
    std::vector<std::string> reports;
    for (const std::string& line : server.RequestLines()) {
      // Reports are the PUT requests. Each is cut down to begin at the banner's id, and one
      // without an id makes substr throw, which fails the test.
      if (line.starts_with("PUT")) reports.push_back(line.substr(line.find("banner_id=")));
    }
    return reports;
  }

  TestServer server{TestServer::Scheme::Https};
};

TEST_F(CrossPromotionTest, ATapOpensThePageAndIsReportedWithTheIdEscaped) {
  platform.device.locale = "be_BY";
  Begin();
  EXPECT_THAT(
      server.RequestLines(),
      ElementsAre(fmt::format("GET /api/v1/frequence?{}", kQuery),
                  fmt::format("GET /api/v1/banners?{}&locale=by&resolution=1280x720&connection_type=wifi", kQuery),
                  "GET /media/a.png"));
  ASSERT_TRUE(Show());
  Tap("Picture");
  EXPECT_THAT(opened, ElementsAre("https://shop.test/"));
  // The reports are compared without regard to order, since separate requests may arrive in any.
  // The "&" of the id has to appear as %26, or it would split the parameter in two.
  EXPECT_THAT(Reports(), testing::UnorderedElementsAre("banner_id=a%26b&action=view", "banner_id=a%26b&action=click",
                                                       "banner_id=a%26b&action=redirect"));
}

TEST_F(CrossPromotionTest, BannersTakeTurnsWithinTheIntervalAndTheSessionLimit) {
  Offer(Item("a", "https://a.test") + "," + Item("b", "https://b.test"));
  Begin();
  std::vector<bool> shown;
  // The second try comes after 3 minutes and is too early. The third, at 3 + 1 = 4, is allowed.
  // The fourth is late enough but exceeds the limit of two a session.
  for (const auto pause : {0min, 3min, 1min, 5min}) {  // 4.5 rounds to the even 4
    platform.now += pause;
    shown.push_back(Show());
    PressBack();
  }
  EXPECT_THAT(shown, ElementsAre(true, false, true, false));
  EXPECT_THAT(Reports(), ElementsAre("banner_id=a&action=view", "banner_id=a&action=viewed", "banner_id=b&action=view",
                                     "banner_id=b&action=viewed"));
}

TEST_F(CrossPromotionTest, AVideoBannerShowsItsPictureOnceItsVideoIsOver) {
  server.Answer("/media/film.ogv", {"a video that cannot be played ends at once"});
  Offer(Item("a", "https://a.test", fmt::format(R"(, "video": "{}")", Media("film.ogv"))));
  // Called directly instead of through Show, which would wait half a second and miss the moment
  // when the video has started and the picture is not there yet.
  ASSERT_TRUE(Begin().ShowBannerIfPossible(nullptr));
  EXPECT_THAT(logged, Contains("[Banner] Showing video from: file://" + Cached("film.ogv").string()));
  EXPECT_FALSE(FindNode("view(Clone)"));
  Wait(0.5f);
  // The video and its picture together count as one view.
  EXPECT_THAT(Reports(), ElementsAre("banner_id=a&action=view"));
  PressBack();
  EXPECT_FALSE(Show());
  EXPECT_THAT(logged, Contains("[Banner] Banner video limit reached"));
}

TEST_F(CrossPromotionTest, PrioritiesAreDrawnByTheirValuesHoweverManyCampaignsShareThem) {
  // All three banners share one picture that is already in the cache, so nothing has to be
  // downloaded before a banner can be chosen.
  WriteFile(Cached("p.png"), Picture());
  std::vector<BannerInfo> banners;
  for (const char* id : {"high", "also high", "low"})
    banners.push_back({.Id = id, .ImageUrl = "//h/p.png", .CampaignId = id});
  BannerStorage storage;
  storage.PutBannerMetadata(banners, {{{"high", 3}, {"also high", 3}, {"low", 1}, {"unused", 50}}});
  int low = 0;
  for (int i = 0; i < 2000; ++i) low += storage.FindMostRelevantBanner()->Id == "low" ? 1 : 0;
  // The value 3 wins 3 of 4 draws however many campaigns have it, leaving 2000 / 4 = 500 for the
  // low one. Weighing each campaign separately would give 2000 / 7, about 286, far outside the
  // tolerance. The 50 has no banner and must not take part.
  EXPECT_NEAR(low, 500, 70);
}

TEST_F(CrossPromotionTest, TheWholeFirstRunIsFreeOfAds) {
  Settings().Delete(BannerUtils::GameEverLaunchedKey);
  // A second controller in the same run must still hold back the ads, although the first has
  // already started once. Only the restart begins a new run.
  Destroy(Begin().GetNode());
  Step();
  Begin();
  EXPECT_FALSE(Show());
  Restart();
  Begin();
  EXPECT_TRUE(Show());
}

TEST_F(CrossPromotionTest, ALinkOfAnotherSchemeIsNotOpened) {
  Offer(Item("a", "file:///etc/passwd"));
  Begin();
  ASSERT_TRUE(Show());
  Tap("Picture");
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_TRUE(FindNode("Picture"));
}

TEST_F(CrossPromotionTest, AControllerDestroyedWhileOfflineDoesNotBlockTheNext) {
  platform.reachable = false;
  Destroy(Begin().GetNode());
  Step();
  EXPECT_THAT(server.RequestLines(), IsEmpty());
  Begin();
  platform.reachable = true;
  // The waiting controller has to notice the returned network by itself; nothing calls it again.
  Wait(31);
  EXPECT_TRUE(Show());
}

TEST_F(CrossPromotionTest, AnExternalNetworkComesFirstWithinItsOwnLimit) {
  struct Network : ExternalAdNetwokStub {
    void OnCreate() override {}
  };
  TypeOf<Network>();
  Mount({{"banners/fake_banner.template", "{name: Fake, Canvas: , children: [{name: Shut, Button: }]}"}});
  Node& network = Node::Create("Network");
  network.Add<Network>();
  // Begin opens a scene, which would otherwise remove the network's node before it is asked for a
  // banner.
  KeepAcrossLoads(network);
  int closed = 0;
  Begin().BannerClosed.Connect(network, [&] { ++closed; });
  ASSERT_TRUE(Show());
  Tap("Shut");
  EXPECT_EQ(closed, 1);
  EXPECT_THAT(Reports(), IsEmpty());
  // The external network has used up its turn for this session, so the second show falls back to
  // the server's own banner with its picture.
  ASSERT_TRUE(Show());
  EXPECT_TRUE(FindNode("Picture"));
}

TEST_F(CrossPromotionTest, UnreadableAnswersLeaveTheAdsOff) {
  // An empty text, a wrong top-level type, a number too large for a double and two wrong value
  // types: each has to switch the ads off without stopping the game.
  for (const char* answer : {"", "[]", R"({"status": 1e999})", R"({"status": true})", R"({"status": {}})"}) {
    server.Answer("/api/v1/frequence", {answer});
    Begin();
    EXPECT_FALSE(Show()) << answer;
    Restart();
  }
  EXPECT_THAT(problems, Contains("[Banner] Can't parse frequence request! Key not found."));
}

TEST_F(CrossPromotionTest, TheCacheWritesInSlicesWithOneWriterAndOnlyPlainNames) {
  WriteFile(Cached("left.downloading"), "half");
  PictureCache::Init();
  const Bytes video(250000, 'v');
  Start(AppLifetime(), PictureCache::PutBytesWithFilename("v.ogv", video));
  Start(AppLifetime(), PictureCache::PutBytesWithFilename("v.ogv", "another"));
  Start(AppLifetime(), PictureCache::PutBytesWithFilename("../escape", "x"));
  // After two steps the 250000 bytes are still not all written, and the final name must not exist
  // until they are. The third step completes the file.
  Step(2);
  EXPECT_FALSE(exists(Cached("v.ogv")));
  Step();
  // The second writer for the same name is turned away while the first is at work, so its content
  // appears nowhere.
  EXPECT_EQ(ReadFile(Cached("v.ogv")), video);
  // One entry means that the half-finished download from before Init is gone and that no temporary
  // file remains.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Cached("")), {}), 1);
  EXPECT_FALSE(exists(Cached("../escape")));
}

}  // namespace
}  // namespace VyxBanner
