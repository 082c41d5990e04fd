#include "engine/audio/mixer.h"
#include "painting/painting_test.h"
#include "painting/screens/option_window.h"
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
      if ((instruction.find(shape) != std::string::npos) == named)
        return ScreenCenterOf(*FindNode("Gate/Panel/" + shape));
    }
    throw play::Failure("the gate names no button");
  }

  static bool IsOpen(std::string_view window) { return FindNode(fmt::format("Windows/{}", window)) != nullptr; }
};

TEST_F(PaintingMenu, TheGateOpensOnlyForAFullHoldOfTheNamedButton) {
  OpenMenu();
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

TEST_F(PaintingMenu, DamagedFilesAreLoggedAndShownAsTheDefaults) {
  for (const char* file : {"levels/Level1.png", "stamps/chicken.png", "stamps/dragon.txt"})
    WriteFile(File(file), "damaged");
  OpenMenu();
  EXPECT_EQ(std::ranges::count_if(session->Lines(),
                                  [](const std::string& line) { return line.starts_with("log warning Can't read"); }),
            3);
}

}  // namespace
}  // namespace Tintwork
