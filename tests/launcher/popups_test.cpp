/*
 * Plays the launcher's popups through scripted taps, holds and back presses. Settings, outside
 * links and the banner's page lie behind a gate that asks for a long hold on a named button, and
 * the tests check both what passing it opens and that failing it opens nothing. Effects are read
 * from the node tree and from the lines the session prints, such as "open " followed by an
 * address. Launching again within a test keeps the stored settings.
 */
#include "engine/audio/mixer.h"
#include "engine/input/pointers.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "launcher/menu/ui_controller_quov.h"
#include "launcher_test.h"
#include "support/zone_banner.h"

namespace Tovalinka {
namespace {

using PopupsTest = LauncherTest;

TEST_F(PopupsTest, SettingsBehindTheGateSwitchTheSoundForGood) {
  Launch();
  Play("tap SettingsButton");
  PassGate();
  EXPECT_FALSE(FindNode("Gate(Clone)"));
  EXPECT_TRUE(FindNode("Fader"));
  EXPECT_EQ(TextOf("Version"), "Version 1.0");
  // No addresses are set in the options here, so the panel leaves out the links.
  for (const char* link : {"Site", "Privacy", "Support", "SiblingApp"}) EXPECT_FALSE(FindNode(link)) << link;
  Play("tap Music\ntap Close\nwait 0.6");
  EXPECT_FALSE(FindNode("Panel"));
  EXPECT_FALSE(FindNode("Fader"));

  Launch();
  EXPECT_FALSE(Use<Mixer>().IsMusicOn());
  Play("tap SettingsButton");
  PassGate();
  EXPECT_TRUE(FindNode("Music/Off"));
  EXPECT_TRUE(FindNode("Sound/On"));
}

TEST_F(PopupsTest, AnythingButTheFullHoldFailsTheGate) {
  // The buttons are looked up when a mistake runs, because each belongs to the gate that is open
  // at that moment.
  const std::function<void()> mistakes[] = {
      [&] { Play("hold " + NamedButton() + " 1.9"); },
      [&] { Play("hold " + OtherButton() + " 2.5"); },
      [&] { Play("drag " + NamedButton() + " 0.5,0.1 3"); },
      [&] { Play("tap Close"); },
      [&] {
        session->Press(ScreenCenterOf(*FindNode(NamedButton())));
        Play("back\nwait 3");
        session->Release();
      },
  };
  Launch();
  for (const auto& mistake : mistakes) {
    Play("tap SettingsButton\nwait 0.5");
    ASSERT_TRUE(FindNode("Gate(Clone)"));
    mistake();
    // Waiting on after the mistake would reveal a hold that went on counting and passed late.
    session->Wait(3);
    EXPECT_FALSE(FindNode("Panel"));
    EXPECT_FALSE(FindNode("Fader"));
  }
}

TEST_F(PopupsTest, AGatePopsOnlyItself) {
  Launch();
  Play("tap SettingsButton\nwait 0.5");
  session->Press(ScreenCenterOf(*FindNode(NamedButton())));
  // The message arrives on top while the finger still holds the gate's button. The gate must then
  // close itself and not whatever popup is uppermost.
  FindFirst<UiControllerQuov>()->ShowSystemPopup("Title", "Words");
  session->Release();
  session->Wait(3);
  EXPECT_FALSE(FindNode("Gate(Clone)"));
  EXPECT_TRUE(FindNode("Message(Clone)"));
  Play("back\nwait 0.6");
  EXPECT_FALSE(FindNode("Message(Clone)"));
}

TEST_F(PopupsTest, LinksOpenOnlyPastTheGate) {
  options.settings = {{"site", "https://maker.test"},
                      {"privacy_policy", "https://maker.test/privacy"},
                      {"support_mail", "help@maker.test"},
                      {"sibling_app", "market://details?id=other"}};
  Launch();
  Play("tap SiblingApp\nwait 0.5");
  // The wrong button closes the gate without opening the link, so the second tap raises a fresh
  // one for PassGate.
  Play("tap " + OtherButton() + "\nwait 0.6\ntap SiblingApp");
  EXPECT_THAT(Printed("open "), IsEmpty());
  PassGate();
  EXPECT_FALSE(FindNode("Panel"));
  Play("tap SettingsButton");
  PassGate();
  Play("tap Site\ntap Privacy\ntap Support");
  EXPECT_THAT(Printed("open "), ElementsAre("market://details?id=other", "https://maker.test",
                                            "https://maker.test/privacy", "mailto:help@maker.test"));
}

TEST_F(PopupsTest, ThePermissionIsAskedUntilItIsRefusedForGood) {
  // A plain file in the folder's place keeps the folder from being created, which stands in for a
  // refused permission.
  WriteFile(data.Path() / "pictures", "a file where the folder should be");
  Launch();
  EXPECT_TRUE(FindNode("Why"));
  Play("tap Ok\nwait 0.5");
  EXPECT_TRUE(FindNode("Refused"));

  Launch();
  Play("tap Ok\nwait 0.5");
  EXPECT_FALSE(FindNode("Permission(Clone)"));
  // Coming back from a game asks once more; this refusal is stored as "Denied", and the next
  // launch no longer asks.
  Enter(Games::Math);
  Leave();
  Play("tap Ok\nwait 0.5");
  EXPECT_EQ(Settings().GetString("Permission"), "Denied");
  Launch();
  EXPECT_FALSE(FindNode("Permission(Clone)"));
}

class LauncherBannerTest : public LauncherTest {
 protected:
  // The banner is fetched during the first visit, and shown on the return from a game.
  LauncherBannerTest() {
    // The banner's settings must be in the options before Launch reads them.
    options.settings = testing_support::OfferZoneBanner(server);
    Launch();
    session->Wait(1);
    Enter(Games::Math);
    Leave();
    // Leaves the banner's gate open, which is where each test begins.
    Play("tap BannerPicture");
  }

  testing_support::TestServer server;
};

TEST_F(LauncherBannerTest, ItsPageOpensPastTheGate) {
  EXPECT_THAT(server.RequestLines(), Contains("GET /www/delivery/jzbl.php?zoneid=1"));
  EXPECT_THAT(Printed("open "), IsEmpty());
  PassGate();
  EXPECT_THAT(Printed("open "), ElementsAre("https://shop.test/"));
}

TEST_F(LauncherBannerTest, OneClosedMeanwhileOpensNothing) {
  // Back removes the banner while its gate still waits, so the gate is passed with nothing left to
  // open.
  Play("back\nwait 0.5");
  ASSERT_FALSE(FindNode("BannerPicture"));
  PassGate();
  EXPECT_THAT(Printed("open "), IsEmpty());
  EXPECT_THAT(Printed("quit"), IsEmpty());
}

}  // namespace
}  // namespace Tovalinka
