/*
 * Runs the zone banner controller against a plain HTTP test server and checks its requests, its
 * choice of banner and the way through the parental gate to the page. The fixture serves settings,
 * pictures, tracking and a list of two banners, and List replaces that list. Begin opens the
 * scene, then calls Init with the zone and waits for the downloads, after which
 * ShowBannerIfPossible returns the id of the banner shown or an empty result. The page opens once
 * the test raises the gate's AgeConfirmed.
 */
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "promotion/banner_test.h"
#include "promotion/brask_banner/brask_banner_main.h"

namespace BraskBanner {
namespace {

using namespace std::chrono_literals;

class ZoneBannerTest : public BannerTest {
 protected:
  ZoneBannerTest() {
    // The second address ends with a slash on purpose: the requests expected below contain no
    // doubled one.
    platform.device.settings = {{"banner_server", server.Address()}, {"content_server", server.Address("/")}};
    // Only the most general of the three settings addresses has an answer, so the controller has
    // to go on past the two specific ones. The interval is in minutes and arrives as text.
    server.Answer("/tovalinka/banner_config.json", {R"({"show_banner_interval": "90"})"});
    server.Answer("/pictures/*", {Picture()});
    server.Answer("/track/*", {"ok"});
    List(Item("17", "/pictures/a.png") + "," + Item("23", "/pictures/b.jpg"));
  }

  // The id is pasted in without quotes, so a test can put something other than a number there.
  // Doubled braces are how fmt writes a single one.
  std::string Item(const std::string& id, const std::string& picture) const {
    return fmt::format(
        R"({{"bid": {0}, "pic": "{1}{2}", "curl": "https://shop.test/{0}", "surl": "{1}/track/show{0}", "turl": "{1}/track/click{0}"}})",
        id, server.Address(), picture);
  }
  void List(const std::string& items) { server.Answer("/www/delivery/jzbl.php", {"[" + items + "]"}); }

  BraskBannerMain& Begin() {
    Open("BraskBanner", "BraskBannerMain: {BannerTemplate: '@view'}");
    BraskBannerMain::Instance()->Init("7");
    Wait(1);
    return *BraskBannerMain::Instance();
  }

  TestServer server;
  // This gate counts how often it is asked and does nothing more, so a test can look at the state
  // between the question and the answer.
  std::shared_ptr<Gate<IParentalControl>> gate = std::make_shared<Gate<IParentalControl>>();
};

TEST_F(ZoneBannerTest, ShowsTracksAndOpensThePageOnlyBehindTheGate) {
  EXPECT_EQ(Begin().ShowBannerIfPossible(gate), "17");
  Wait(0.2f);
  Tap("Picture");
  EXPECT_EQ(gate->shown, 1);
  EXPECT_THAT(opened, IsEmpty());
  // The confirmation comes twice, but the page may open once and the click may be tracked once.
  gate->AgeConfirmed.Raise();
  gate->AgeConfirmed.Raise();
  Wait(0.2f);
  EXPECT_THAT(opened, ElementsAre("https://shop.test/17"));
  EXPECT_FALSE(FindNode("Picture"));
  EXPECT_THAT(server.RequestLines(),
              testing::UnorderedElementsAre(
                  "GET /app.tovalinka/android/banner_config.json", "GET /app.tovalinka/banner_config.json",
                  "GET /tovalinka/banner_config.json", "GET /www/delivery/jzbl.php?zoneid=7", "GET /pictures/a.png",
                  "GET /pictures/b.jpg", "GET /track/show17", "GET /track/click17"));
  // The shown banner has a number of varying value against its id, and the one still waiting has
  // 0.
  EXPECT_THAT(Settings().GetString("braskbanner.show_counters"), testing::MatchesRegex(R"(\{17:[0-9]+,23:0\})"));
}

// Whatever the settings file and the caller give goes into its own part of the address, and can reach no other.
TEST_F(ZoneBannerTest, WhatTheSettingsGiveIsEscapedForItsPlace) {
  // The server addresses are paths and keep their slashes, while the store id is a single path
  // segment, so its "/", "?" and "#" have to be encoded. In the zone, "&" and "=" are encoded, or
  // a second zoneid would appear in the query.
  platform.device.settings = {{"banner_server", server.Address("/a b")},
                              {"content_server", server.Address("/é/")},
                              {"store_id", "my app/x?y#z"}};
  Open("BraskBanner", "BraskBannerMain: {BannerTemplate: '@view'}");
  BraskBannerMain::Instance()->Init("7&zoneid=8");
  Wait(1);
  EXPECT_THAT(server.RequestLines(),
              testing::IsSupersetOf({"GET /%C3%A9/my%20app%2Fx%3Fy%23z/android/banner_config.json",
                                     "GET /a%20b/www/delivery/jzbl.php?zoneid=7%26zoneid%3D8"}));
}

TEST_F(ZoneBannerTest, TheIntervalHoldsAcrossAnotherInitAndARestart) {
  ASSERT_TRUE(Begin().ShowBannerIfPossible(gate));
  BraskBannerMain::Instance()->Init("7");
  Wait(1);
  EXPECT_FALSE(BraskBannerMain::Instance()->ShowBannerIfPossible(gate));
  Restart();
  // The interval is 90 minutes, so 89 is too early even though the game was restarted, and 89 + 2
  // = 91 is enough. Banner 17 has had its turn, so 23 follows.
  platform.now += 89min;
  EXPECT_FALSE(Begin().ShowBannerIfPossible(gate));
  platform.now += 2min;
  EXPECT_EQ(BraskBannerMain::Instance()->ShowBannerIfPossible(gate), "23");
}

TEST_F(ZoneBannerTest, ABannerClosedWhileItLoadsIsNeitherReportedNorOpened) {
  Begin().ShowBannerIfPossible(gate);
  // There is no wait before this, so the banner closes while it is still loading. The confirmation
  // that follows belongs to a banner that is gone and must have no effect.
  PressBack();
  gate->AgeConfirmed.Raise();
  Wait(1);
  EXPECT_THAT(server.RequestLines(), testing::Not(Contains(HasSubstr("/track/"))));
  EXPECT_THAT(opened, IsEmpty());
}

TEST_F(ZoneBannerTest, AFailedShowIsNotReportedAsShown) {
  Begin();
  // The canvas node has no banner view, so showing it throws. The controller has to catch that,
  // log it and return an empty result instead of an id.
  BraskBannerMain::Instance()->BannerTemplate = FindNode("Ui");
  EXPECT_FALSE(BraskBannerMain::Instance()->ShowBannerIfPossible(gate));
  EXPECT_THAT(problems, Contains("Exception: Can't find BannerView component"));
}

TEST_F(ZoneBannerTest, AHostileServerCostsOnlyTheBanner) {
  server.Answer("/junk.png", {"not a picture"});
  // Each list fails at a different point: entries that are not banners, nesting 100000 deep, a
  // megabyte of blanks, a file that is no picture, a picture name that is no file name, and an id
  // that is an object.
  for (const std::string& items : {std::string("1, null, [], {}"), std::string(100000, '['), std::string(1 << 20, ' '),
                                   Item("1", "/junk.png"), Item("1", "/pictures/.."), Item("{}", "/pictures/a.png")}) {
    List(items);
    problems.clear();
    EXPECT_FALSE(Begin().ShowBannerIfPossible(gate)) << items.substr(0, 80);
    // A rejected picture must not stay in the cache, where a later start could take it for a good
    // one.
    EXPECT_TRUE(std::filesystem::is_empty(Cached("")));
    Restart();
  }
}

TEST_F(ZoneBannerTest, WithoutServersItAsksNobodyAndOnlyClearsOldFiles) {
  platform.device.settings.clear();
  // The two ages lie on either side of the limit: a file of 15 days is removed and one of 13 days
  // stays. The cleaning has to happen even though no server is set.
  for (const auto& [name, age] : {std::pair("old.png", 15 * 24h), std::pair("young.png", 13 * 24h)}) {
    WriteFile(Cached(name), Picture());
    std::filesystem::last_write_time(Cached(name), std::chrono::file_clock::now() - age);
  }
  EXPECT_FALSE(Begin().ShowBannerIfPossible(gate));
  EXPECT_THAT(server.RequestLines(), IsEmpty());
  EXPECT_THAT(problems, IsEmpty());
  EXPECT_FALSE(exists(Cached("old.png")));
  EXPECT_TRUE(exists(Cached("young.png")));
}

}  // namespace
}  // namespace BraskBanner
