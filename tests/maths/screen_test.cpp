// The maths game's screen, worked by touch: the gate, the settings, the permission prompt and the difficulty panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "engine/core/runtime.h"
#include "engine/input/pointers.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/text.h"
#include "launcher/localization/localization.h"
#include "maths/game/levels_pool.h"
#include "maths/input/gesture_controller.h"
#include "maths/ui/game_modes_popup.h"
#include "maths/ui/parent_control_popup.h"
#include "maths/ui/permission_controller.h"
#include "play/script.h"

namespace Vyx::Arithmetic {
namespace {

// Every test starts with the maths scene open and no popup. The session is declared before the two
// references, so it is destroyed after them.
class MathsScreenTest : public testing::Test {
 protected:
  MathsScreenTest() {
    Play("open Math");
    ui = FindFirst<UiController>();
    panel = FindFirst<GameModesPopup>();
  }

  void Play(std::string_view script) { play::Play(session, script); }

  // The prompt repeats the text of one button, and that is the right one. With false the first
  // button with another text is given. The gate must be open, since its prompt is read here.
  static Vec2 GateButton(bool right) {
    const std::string prompt = FindNode("Panel/Prompt")->Require<Text>().text;
    for (const auto& button : FindAll<ParentalButton>()) {
      // Comparing the match with `right` serves both cases: a match is wanted for true, a mismatch
      // for false.
      if ((button->PopupText() == prompt) == right) return ScreenCenterOf(button->GetNode());
    }
    throw play::Failure("the gate has no such button");
  }
  void OpenGate() { Play("tap SettingsButton\nwait 0.4"); }
  // A hold of 2.1 seconds is enough to pass; 1.8 seconds, as tested below, is not. The wait
  // afterwards lets the gate make way for the settings.
  void OpenSettings() {
    OpenGate();
    session.Hold(GateButton(true), 2.1f);
    session.Wait(0.4f);
  }
  // What must hold whenever play goes on: no popup on the stack, gestures accepted, the way home
  // in sight and nothing left over that would swallow touches.
  void ExpectLevelState() {
    EXPECT_TRUE(ui->PopupStack().empty());
    EXPECT_TRUE(FindFirst<GestureController>()->Active);
    EXPECT_TRUE(FindNode("Screen/Home"));
    EXPECT_FALSE(FindNode("PanelBackdrop") || FindNode("TouchBlocker"));
  }
  // Unlocks and selects the difficulty before the panel is told, which then celebrates at once or,
  // while a popup is open, puts it off.
  void ReachSecondStar() {
    DifficultyExtension::ActivateDifficulty(1);
    panel->SetDifficulty(1);
    panel->ActivateNewStarOrPostpone();
  }
  void ShowTab() {
    panel->ShowBaloon();
    session.Wait(0.3f);
  }

  play::Session session;
  Ref<UiController> ui;
  Ref<GameModesPopup> panel;
};

TEST_F(MathsScreenTest, OnlyAFullHoldOfTheNamedButtonPassesTheGate) {
  // Two ways to fail: the right button let go too early, and the wrong one held for longer than
  // the right one would need. After either, the gate closes by itself.
  for (const auto& [right, seconds] : {std::pair(true, 1.8f), std::pair(false, 2.5f)}) {
    OpenGate();
    EXPECT_FALSE(FindFirst<GestureController>()->Active);
    EXPECT_TRUE(FindNode("Screen/Home")) << "the gate keeps the way home in sight, dimmed";
    session.Hold(GateButton(right), seconds);
    session.Wait(1);
    ExpectLevelState();
  }
  OpenSettings();
  EXPECT_FALSE(FindFirst<ParentControlPopup>() || FindFirst<PermissionPopup>());
  EXPECT_THAT(FindNode("Panel/Version")->Require<Text>().text, testing::StartsWith("Version "));
  Play("tap Panel/Row/Music\ntap Panel/Row/Sound");
  EXPECT_FALSE(Use<Mixer>().IsMusicOn() || Use<Mixer>().IsSoundOn());
  EXPECT_TRUE(FindNode("Music/Off") && !FindNode("Music/On"));
  // The first "back" closes only the settings; the next one, with no popup left, leaves the game.
  Play("back\nwait 0.5");
  ExpectLevelState();
  Play("back\nuntil scene Tovalinka");
}

TEST_F(MathsScreenTest, ABannersGateThatIsClosingCannotBePassed) {
  int passed = 0;
  ui->OpenBannerGate().Connect(session, [&] { ++passed; });
  session.Wait(0.4f);
  // The first finger stays down for 1.9 seconds, just short of a full hold. The second finger then
  // makes the gate close while the first is still holding.
  session.Press(GateButton(true));
  session.Wait(1.9f);
  session.Press(GateButton(false), 1);  // the hold would be over before the gate has faded
  session.Wait(1);
  session.Release(1);
  session.Release();
  EXPECT_EQ(passed, 0);

  ui->OpenBannerGate().Connect(session, [&] { ++passed; });
  session.Wait(0.4f);
  // The gate still works when it is opened again, and a hold longer than needed passes it once,
  // not repeatedly. The handler of the closed gate stays silent too, or the count would be 2.
  session.Hold(GateButton(true), 2.6f);
  EXPECT_EQ(passed, 1);
  ExpectLevelState();
}

TEST_F(MathsScreenTest, OnlyARefusalOfThePermissionIsStored) {
  const auto pictures = CurrentDevice().picturesFolder;
  // A plain file under the folder's name keeps the folder from being used, which is how the
  // permission is made to fail.
  WriteFile(pictures, "a file where the folder should be");
  // Goes through the settings to the prompt, checks its text and runs `meanwhile` just before Ok
  // is tapped, so that a case can change the outcome of the request. Gives what is stored after
  // everything is closed.
  const auto answer = [&](const char* text, const std::function<void()>& meanwhile) {
    OpenSettings();
    EXPECT_EQ(FindNode("Panel/Why")->Require<Text>().text, Tovalinka::Localization::Get(text));
    meanwhile();
    Play("tap Ok\nwait 0.5");
    EXPECT_FALSE(FindFirst<PermissionPopup>());
    Play("tap Panel/Close\nwait 0.5");
    return Settings().GetString("Permission");
  };
  // The file is gone before Ok, so the request succeeds and nothing is stored. The next two fail:
  // the first stores "Denied", which changes the text of the following prompt, and the second
  // stores "AlwaysDenied".
  EXPECT_EQ(answer("PERMISSION_REQUEST", [&] { std::filesystem::remove(pictures); }), "");
  WriteFile(pictures, "again");
  EXPECT_EQ(answer("PERMISSION_REQUEST", [] {}), "Denied");
  EXPECT_EQ(answer("PERMISSION_DENIED", [] {}), "AlwaysDenied");
}

TEST_F(MathsScreenTest, ThePanelOpensByItsTabAndALockedStarDoesNothing) {
  ShowTab();
  // Three ways to close: the tab itself, the back key and a tap outside the panel. Before each,
  // the locked star is tapped and the panel must stay open.
  for (const char* close : {"tap Tab", "back", "tap 0.5,0.9"}) {
    Play("tap Tab\nwait 0.5\ntap Star2\nwait 0.5");
    EXPECT_TRUE(panel->Shown() && panel->IsAtShownPos());
    Play(std::string(close) + "\nwait 0.5");
    EXPECT_FALSE(panel->Shown()) << close;
    ExpectLevelState();
  }
}

TEST_F(MathsScreenTest, AStarWonWhileThePanelOpensClosesItWholly) {
  ShowTab();
  Play("tap Tab\nwait 0.1");
  // A tenth of a second in, the backdrop is there but the panel does not yet count as shown; the
  // star has to arrive in this in-between state.
  ASSERT_TRUE(FindNode("PanelBackdrop") && !panel->Shown());
  ReachSecondStar();
  session.WaitUntil("the celebration's end", [] { return !FindNode("TouchBlocker"); }, 3);
  EXPECT_TRUE(FindNode("Star1/Lit") && FindNode("Star1/Shine"));
  EXPECT_FALSE(panel->Shown());
  ExpectLevelState();
}

TEST_F(MathsScreenTest, AStarWonBehindTheGateWaitsForItToClose) {
  OpenGate();
  ReachSecondStar();
  session.Wait(1);
  EXPECT_FALSE(FindNode("TouchBlocker"));
  Play("back\nwait 0.8");
  EXPECT_TRUE(FindNode("TouchBlocker") && panel->IsAtShownPos());
  // The postponed celebration must give up its handler once it has run, or it would start again
  // whenever play resumes.
  EXPECT_FALSE(ui->OnLevelStateEntered.HasHandlers());
}

TEST_F(MathsScreenTest, AStarWonInTheFrameThatAPopupGoesDoesNotWaitForIt) {
  OpenGate();
  // No step follows, so the star is won in the very frame in which the popup is destroyed. Were
  // the popup still counted as open, the celebration would wait for a closing that has already
  // happened.
  Destroy(FindFirst<ParentControlPopup>()->GetNode());
  ReachSecondStar();
  EXPECT_TRUE(FindNode("TouchBlocker"));
}

}  // namespace
}  // namespace Vyx::Arithmetic
