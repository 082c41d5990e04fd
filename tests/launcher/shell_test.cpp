/*
 * Covers the launcher as a shell around the games: entering and leaving them, the back key,
 * recovery from a damaged package, the rating question and the wheel in the menu. Tests enter a
 * game, disturb shared state such as the screens stack, the language or the stored settings, and
 * check what the launcher looks like afterwards. Static state in UiControllerQuov and Localization
 * outlives a scene, so it has to be reset on the way back. Settings outlive a launch too, which
 * lets a test prepare them for the next one.
 */
#include "bake/zip_writer.h"
#include "engine/core/assets.h"
#include "engine/input/back_key.h"
#include "engine/input/pointers.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "launcher/localization/localization.h"
#include "launcher/menu/ferris_wheel.h"
#include "launcher/menu/ui_controller_quov.h"
#include "launcher/shell/tovalinka_shared.h"
#include "launcher_test.h"
#include "play/bots/launcher_bot.h"
#include "support/yaml.h"

namespace Tovalinka {
namespace {

using ShellTest = LauncherTest;

TEST_F(ShellTest, EveryGameIsReachedFromBothPanelsOnANarrowScreen) {
  options.size = {1024, 768};
  // The locale decides which game comes first: Words for Russian, WordsEng for German. Its place
  // near the left edge shows that the panel starts there.
  for (const auto& [locale, first] : {std::pair{"ru_RU", "Words"}, {"de_DE", "WordsEng"}}) {
    options.locale = locale;
    Launch();
    EXPECT_LT(ScreenCenterOf(*FindNode(first)).x, 200);
    for (const auto& [game, name] : EnumValues<Games>()) {
      Enter(game);
      // Earlier games of the same launch have printed their lines too, so the last one counts.
      EXPECT_EQ(Printed("stat QUOV_GAME_START_").back(), name);
      Leave();
    }
    EXPECT_THAT(Printed("log error"), IsEmpty());
  }
}

TEST_F(ShellTest, AReturnLeavesNothingOfTheGameButWhatIsMarked) {
  Launch();
  Enter(Games::Atlas);
  EXPECT_FALSE(FindNode("Menu"));
  // A leftover screen, a blocked back key and a changed language are planted here. If either of
  // the first two survived the return, the back press at the end would not quit.
  UiControllerQuov::ScreensStack().emplace([] {});
  UiControllerQuov::IgnoreHWButton() = true;
  Localization::SetLanguage("Russian");
  Leave();

  EXPECT_TRUE(FindNode("Saved"));
  EXPECT_FALSE(FindNode("MarkedChild"));
  EXPECT_EQ(FindAll<UiControllerQuov>().size(), 1u);
  EXPECT_FALSE(Use<Assets>().Holder("Menu.scene"));
  EXPECT_EQ(Localization::language(), "English");
  Play("back");
  EXPECT_THAT(session->Lines(), Contains("quit"));
}

TEST_F(ShellTest, OnePressOfTheBackKeyDoesOneThing) {
  Launch();
  Enter(Games::Atlas);
  std::string done;
  UiControllerQuov::ScreensStack().emplace([&] { done += "first "; });
  UiControllerQuov::ScreensStack().emplace([&] { done += "second "; });

  // Five presses are traced: the first is ignored, the second takes the top of the stack, the
  // third goes to the game's listener ahead of the screen still waiting, the fourth, with the
  // listener destroyed, takes that screen, and the fifth finds nothing left and quits.
  UiControllerQuov::IgnoreHWButton() = true;
  Play("back");
  UiControllerQuov::IgnoreHWButton() = false;
  Play("back");
  auto& game = Node::Create("Game").Add<Component>();
  Use<BackKey>().Listen(game, BackRank::Game, [&] { done += "game "; });
  Play("back");
  Destroy(game);
  Play("back");
  EXPECT_EQ(done, "second game first ");
  EXPECT_THAT(Printed("quit"), IsEmpty());
  Play("back");
  EXPECT_THAT(session->Lines(), Contains("quit"));
}

// The first stand-in fails on a tap, once its start has put the overlay away as a game's does; the second fails at
// once, under the overlay. Neither has a button that leads out, and a child may have no back key.
TEST_F(ShellTest, AGameWhoseNextSceneIsDamagedGoesBackByItself) {
  const struct {
    const char* start;
    const char* tap;
  } cases[] = {
      {R"yaml(
nodes:
  - name: Hud
    Canvas:
    StateMachine: {states: {Play: {on: {Go: Go}}, Go: {do: {OpenScene: Next}}}}
    children: [{name: Next, Button: "Hud:SendEvent(Go)"}])yaml",
       "Next"},
      {"nodes: [{name: Film, StateMachine: {states: {Go: {do: {OpenScene: Next}}}}}]", nullptr},
  };
  for (const auto& [start, tap] : cases) {
    SCOPED_TRACE(start);
    Launch();
    // A stale path is planted so that its removal after the failure can be seen.
    Settings().SetString("mathBundlePath", "stale");
    WriteFile(PackageFile(Games::Math),
              bake::Zip({{"_Start.scene", testing_support::Yaml(start).Encode()}, {"Next.scene", "damaged"}}));
    // Lines are searched from this count on, so nothing printed during the launch can satisfy the
    // checks.
    const size_t tapped = session->Lines().size();
    play::TapGameIcon(*session, "Math");
    if (tap) {
      session->WaitForNode(tap);
      TovalinkaShared::Instance().LoaderManager()->HideLoading();
      session->TapWhenFree(tap);
    }
    session->WaitUntil("the launcher", play::IsInLauncher);
    EXPECT_TRUE(session->Printed("log error Cannot load the scene \"Next\"", tapped));
    EXPECT_TRUE(session->Printed("sound WayBack", tapped));
    EXPECT_TRUE(session->Printed("log error Bundle at path " + PackageFile(Games::Math).string(), tapped));
    EXPECT_TRUE(session->Printed("scene _CleanScene", tapped));
    // The failed package must no longer be mounted, or its scenes could still be found.
    EXPECT_FALSE(Use<Assets>().Holder("_Start.scene"));
    EXPECT_FALSE(Settings().Has("mathBundlePath"));
    // The booth is marked as a failed package's is, and only until a game is played.
    session->WaitForNode("Math/NotLoaded");
    EXPECT_TRUE(FindNode("Words/Loaded"));
    Enter(Games::Painting);
    Leave();
    EXPECT_TRUE(FindNode("Math/Loaded"));
  }
}

TEST_F(ShellTest, TheRatingIsAskedOnTheFourthLoadOnly) {
  for (int load = 1; load <= 5; ++load) {
    Launch();
    // The stored count stops at 3, so loads 4 and 5 both start from the same number; something
    // else stored must keep the fifth from asking again.
    EXPECT_EQ(Settings().GetInt("TovalinkaLoadedCount"), std::min(load, 3));
    EXPECT_EQ(static_cast<bool>(FindNode("Question")), load == 4);
  }
}

TEST_F(ShellTest, EachAnswerToTheRatingLeadsItsOwnWay) {
  options.settings = {{"support_mail", "help@tovalinka.test"}};
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"tap Confirm\ntap Confirm", {"market://details?id=app.tovalinka"}},
      {"tap Cancel\ntap Confirm", {"mailto:help@tovalinka.test"}},
      {"tap Cancel\ntap Cancel", {}},
      {"tap Confirm\ntap 0.05,0.5", {}},
      {"back", {}},
      {"tap Cancel\nback", {}},
  };
  Launch();
  for (const auto& [taps, opened] : cases) {
    // Puts the settings back to where a fourth load finds them, so each case meets the question
    // afresh.
    Settings().SetInt("TovalinkaLoadedCount", 3);
    Settings().Delete("RatingMessageShown");
    Settings().Delete("ReviewShow");
    Launch();
    Play(taps);
    EXPECT_EQ(Printed("open "), opened) << taps;
    // Back closes the dialog at either step and must not reach the launcher, where it would quit.
    EXPECT_THAT(Printed("quit"), IsEmpty()) << taps;
    EXPECT_FALSE(FindNode("RatingDialog"));
    // The gate opening shows that no remains of the dialog block the menu.
    Play("tap SettingsButton");
    EXPECT_TRUE(FindNode("Gate(Clone)"));
  }

  // Without an address to write to, no letter is offered.
  options.settings = {};
  Settings().SetInt("TovalinkaLoadedCount", 3);
  Settings().Delete("RatingMessageShown");
  Settings().Delete("ReviewShow");
  Launch();
  // The dialog stays after Cancel but has no Confirm, since there is no support_mail to write to.
  Play("tap Cancel\nwait 0.5");
  EXPECT_TRUE(FindNode("RatingDialog"));
  EXPECT_FALSE(FindNode("Confirm"));
}

TEST_F(ShellTest, CabinsFollowTheirHooksAndHangUpright) {
  Launch();
  const auto cabins = FindAll<HookTheCabin>();
  ASSERT_EQ(cabins.size(), 8u);
  const Vec3 start = cabins[0]->GetNode().Position();
  session->Wait(10);
  // The wheel must really have turned, or the checks below would hold for cabins that never moved.
  EXPECT_GT(glm::distance(cabins[0]->GetNode().Position(), start), 1);
  for (const auto& cabin : cabins) {
    EXPECT_LT(glm::distance(cabin->GetNode().Position(), cabin->_HookTransform->Position()), 0.01f);
    // A sway of up to 7 either way is allowed, with a little room for rounding.
    EXPECT_LE(std::abs(ToEuler(cabin->GetNode().Rotation()).z), 7.01f);
  }
}

}  // namespace
}  // namespace Tovalinka
