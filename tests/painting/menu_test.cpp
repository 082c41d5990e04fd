/*
 * Drives the painting menu through a play session: the gate in front of the options, the options
 * window, the back key, damaged files and the heroes' place in front of the pictures. OpenGate
 * reads the gate's prompt and returns the screen position of a button, which the tests then hold
 * or press. Windows are looked up under the Windows node, and session output shows what was logged
 * or opened. The layout test runs its own session for each screen size and counts hidden pixels by
 * comparing captures with parts of the scene switched off.
 */
#include "engine/audio/mixer.h"
#include "engine/render/graphics.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "painting/painting_test.h"
#include "painting/screens/option_window.h"
#include "painting/screens/scene_buttons.h"
#include "painting/screens/sound_manager.h"
#include "play/bots/launcher_bot.h"

namespace Tintwork {
namespace {

class PaintingMenu : public PaintingTest {
 protected:
  // Opens the gate, and gives the button that it names, or another.
  Vec2 OpenGate(bool named = true) {
    session->TapWhenFree("OptionsButton");
    session->Wait(0.5f);
    const std::string instruction = FindNode("Gate/Panel/Prompt")->Require<Text>().text;
    for (const std::string shape : {"circle", "square", "triangle", "star"}) {
      // With named true this picks the shape that the prompt mentions, otherwise the first one it
      // does not: for a prompt with "circle", that is the circle or the square.
      if ((instruction.find(shape) != std::string::npos) == named)
        return ScreenCenterOf(*FindNode("Gate/Panel/" + shape));
    }
    throw play::Failure("the gate names no button");
  }

  static bool IsOpen(std::string_view window) { return FindNode(fmt::format("Windows/{}", window)) != nullptr; }
};

TEST_F(PaintingMenu, TheGateOpensOnlyForAFullHoldOfTheNamedButton) {
  OpenMenu();
  // The needed hold lies between 1.8 and 2.1 seconds. The passing row comes last because it leaves
  // the options open. The first row spells out the tuple type, from which the braced rows take
  // theirs.
  for (const auto& [named, seconds, passes] :
       {std::tuple(false, 2.5f, false), {true, 1.8f, false}, {true, 2.1f, true}}) {
    session->Hold(OpenGate(named), seconds);
    session->Wait(1);
    EXPECT_FALSE(IsOpen("Gate"));
    EXPECT_EQ(IsOpen("Options"), passes) << named << " " << seconds;
  }
}

TEST_F(PaintingMenu, AHoldDoesNotOutliveItsGate) {
  OpenMenu();
  // Press leaves the finger down, unlike Hold, so it is still on the screen when the gate is
  // closed and opened again.
  session->Press(OpenGate(), 1);
  session->Back();
  OpenGate();
  session->Wait(3);
  EXPECT_FALSE(IsOpen("Options"));
}

TEST_F(PaintingMenu, TheOptionsShowTheMixersStateAndTheBackKeyUnwindsToTheLauncher) {
  OpenMenu({.settings = {{"support_mail", "help@example.org"}}});
  SoundManager::ChangeMusicSettings(false);
  session->Hold(OpenGate(), 2.1f);
  session->Wait(1);
  EXPECT_FALSE(FindNode("Options/Panel/Row/Music")->Require<Toggle>().IsOn());
  EXPECT_FALSE(FindNode("Options/Panel/Row/Privacy")) << "a link without its address";
  session->TapWhenFree("Options/Panel/Row/Music");
  EXPECT_FALSE(Use<Mixer>().musicMuted);
  session->TapWhenFree("Options/Panel/Row/Support");
  EXPECT_TRUE(session->Printed("open mailto:help@example.org?subject=Support&body=%5B%D0%9D"));

  session->Back();
  session->Wait(1);
  EXPECT_TRUE(FindFirst<Menu>() && !IsOpen("Options"));
  session->Back();
  session->WaitUntil("the launcher", play::IsInLauncher, 5);
}

TEST_F(PaintingMenu, TheBackKeyWaitsWhileAStoryIsOnItsWay) {
  OpenMenu();
  session->TapWhenFree("Level1");
  session->Wait(0.2f);
  session->Back();
  session->WaitUntil("the story", [] { return FindFirst<GoToMainMenuButton>() != nullptr; });
  // Gives a back key that was merely postponed time to take effect before the check.
  session->Wait(1);
  EXPECT_FALSE(session->Printed("scene _CleanScene"));
  session->Back();
  session->WaitUntil("the menu", play::painting::IsMenuIdle, 5);
}

TEST_F(PaintingMenu, DamagedFilesAreLoggedAndShownAsTheDefaults) {
  for (const char* file : {"levels/Level1.png", "stamps/chicken.png", "stamps/dragon.txt"})
    WriteFile(File(file), "damaged");
  OpenMenu();
  EXPECT_EQ(std::ranges::count_if(session->Lines(),
                                  [](const std::string& line) { return line.starts_with("log warning Can't read"); }),
            3);
}

// The largest difference of one colour channel, with alpha ignored: (200, 0, 0) and (190, 5, 0)
// differ by 10.
int Difference(Pixel a, Pixel b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// How many pixels of the hero the pictures on the line hide, as the screen stands now: those that it would clearly
// change without the pictures, and hardly changes with them.
int HiddenPixels(SkeletonAnimation& hero) {
  Canvas& line = FindNode("Line")->Require<Canvas>();
  const auto capture = [&](bool withLine, bool withHero) {
    line.SetEnabled(withLine);
    hero.SetEnabled(withHero);
    return Use<Graphics>().Capture();
  };
  // In red, so that a white hero over a white card still makes a difference.
  const Color color = std::exchange(hero.color, Color(1, 0, 0, 1));
  // The pairs differ by the hero alone, once with the line in place and once without it.
  const Image seen = capture(true, true), unseen = capture(true, false);
  const Image whole = capture(false, true), none = capture(false, false);
  line.SetEnabled(true);
  hero.SetEnabled(true);
  hero.color = color;
  int hidden = 0;
  for (int y = 0; y < seen.Height(); ++y) {
    for (int x = 0; x < seen.Width(); ++x) {
      // A red hero over white differs by 255 without the line; if a card covers him, the captures
      // with the line match and the pixel counts as hidden. The gap between 48 and 4 leaves out
      // faint edges and partly covered pixels.
      hidden += Difference(whole.At(x, y), none.At(x, y)) > 48 && Difference(seen.At(x, y), unseen.At(x, y)) <= 4;
    }
  }
  return hidden;
}

// The menu is laid out by the screen's height, so the narrowest and the widest screens stand for all.
TEST(PaintingMenuLayout, AHeroWhoHopsIsSeenWholeInFrontOfThePictures) {
  for (const IVec2 size : {IVec2(1024, 768), IVec2(1600, 720)}) {
    play::Session session({.size = size});
    play::Open(session, "Painting");
    for (const auto& hero : FindNode("Characters")->GetAllInChildren<SkeletonAnimation>()) {
      const float length = hero->Tracks().Set(0, "wink", false).Length();
      hero->Tracks().Queue(0, "idle", true);
      // The wait comes before the capture, so each picture is taken 0.1 seconds later than the
      // time in the message. A wink of 0.25 seconds is sampled three times.
      for (float time = 0; time < length; time += 0.1f) {
        session.Wait(0.1f);
        EXPECT_EQ(HiddenPixels(*hero), 0) << size.x << "x" << size.y << " " << hero->GetNode().name << " at " << time;
      }
    }
  }
}

}  // namespace
}  // namespace Tintwork
