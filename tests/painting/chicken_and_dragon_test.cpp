// The first story from end to end, and with it the frame that all stories share.
#include "engine/storage/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "painting/painting_test.h"
#include "painting/screens/comics_ui.h"
#include "painting/screens/level_buttons.h"
#include "painting/screens/painting_ui_controller.h"
#include "painting/skeleton_animator/dragon_painting.h"
#include "play/bots/launcher_bot.h"

namespace Tintwork {
namespace {

using ChickenAndDragon = PaintingTest;

// Asks anew at each call, since the picture can get another texture in the meantime. A menu with
// its Level0 button has to be loaded.
std::shared_ptr<Texture> Preview() { return FindNode("Level0/Picture")->Require<RawImage>().texture; }

TEST_F(ChickenAndDragon, ItsEndLeavesPicturesStampsAndPaintedHeroesInTheMenu) {
  OpenStory();
  play::Solve(*session, 1);

  std::vector<std::string> stats;
  // The remaining lines are compared as a whole, so an extra, missing or misplaced one fails the
  // test.
  std::ranges::copy_if(session->Lines(), std::back_inserter(stats), [](const std::string& line) {
    return line.starts_with("stat ") && !line.starts_with("stat QUOV");
  });
  EXPECT_THAT(stats, testing::ElementsAre("stat LEVEL_START_ChickenDragon", "stat CHARACTER_PART_Chicken_BodyCompleted",
                                          "stat CHARACTER_PART_Chicken_HandCompleted",
                                          "stat CHARACTER_PART_Chicken_LegCompleted", "stat LEVEL_END_ChickenDragon"));
  for (const std::string sound : {"chickenAppear", "chickenBodyFinish", "chickenWings", "chickenHappyPainted",
                                  "eggFall", "chickenHide", "chickenFlyToEgg", "chickenOnTop", "chickenFallFromEgg",
                                  "dragonBorn", "chickenShock", "finalPagePhoto", "finalPageStampFly"}) {
    EXPECT_EQ(Count("sound " + sound), 1) << sound;
  }
  EXPECT_EQ(Settings().GetString("StampUnlocked"), "Chicken,Dragon");
  EXPECT_EQ(Preview()->Size(), IVec2(682, 512));
  const Image icon = Image::Decode(ReadFile(File("stamps/icons/Dragon.png")));
  // The corner is clear and the middle is opaque: the icon is a cut-out figure and not a filled
  // square.
  EXPECT_EQ(icon.At(0, 0).a, 0);
  EXPECT_EQ(icon.At(128, 128).a, 255);

  OpenMenu();
  const Color body = FindNode("Dragon")->Require<SkeletonRenderer>().SlotMaterial("body")->GetColor();
  // One colour is followed through three places: the first entry of the saved text, the body of
  // the hero in the menu, and the pixels of the stamp's icon.
  EXPECT_EQ(body, ParseDragonColors(ReadFile(File("stamps/dragon.txt"))).value().front());
  EXPECT_THAT(icon.Pixels(), testing::Contains(Pixel::From(body)));
  EXPECT_TRUE(FindNode("Chicken")->Require<SkeletonRenderer>().SlotMaterial("body"));
}

TEST_F(ChickenAndDragon, LeavingAtAnyStageLoadsTheMenuOnceAndLeavesNothingBehind) {
  OpenMenu();
  for (const std::string stage :
       {"scene ChickenAndDragon", "sound colorChose", "sound chickenFlyToEgg", "sound eggBrokeTap"}) {
    SCOPED_TRACE(stage);
    // The log keeps growing over the four rounds. Counting from here keeps a line of an earlier
    // round from passing for this round's stage.
    const size_t since = session->Lines().size();
    const long menus = Count("scene Menu");
    play::painting::OpenStory(*session, 0);
    play::painting::PlayUntil(*session, [&] { return session->Printed(stage, since); });
    session->Back();
    // The second press comes at once, while the first is still being handled. It must neither load
    // the menu again nor leave it.
    session->Back();
    session->WaitUntil("the menu", play::painting::IsMenuIdle, 5);
    // Time for a second load to show itself, if there were one.
    session->Wait(1);
    EXPECT_EQ(Count("scene Menu"), menus + 1);
    // Entities left in either pool would carry over into the next story, so both have to be empty
    // after each round.
    EXPECT_EQ(Pools::sharedInstance().painting.Count() + Pools::sharedInstance().uI.Count(), 0u);
  }
  EXPECT_FALSE(session->Printed("stat LEVEL_END"));
}

// The story is won once its last painting is done: a press on the way back during the last pages loses nothing.
TEST_F(ChickenAndDragon, TheLastPagesPlayOnToTheMenuThoughBackIsPressed) {
  OpenStory();
  PlayUntil("sound finalPagePhoto");
  // The presses are spread over a second and a half, so that they meet different moments of the
  // last pages.
  for (int press = 0; press < 3; ++press) {
    session->Back();
    session->Wait(0.5f);
  }
  session->WaitUntil("the menu", play::painting::IsMenuIdle, 30);
  // One load on the way in and one at the end; the presses add none.
  EXPECT_EQ(Count("scene Menu"), 2);
  EXPECT_EQ(Count("stat LEVEL_END_ChickenDragon"), 1);
  EXPECT_EQ(Settings().GetString("StampUnlocked"), "Chicken,Dragon");
  EXPECT_TRUE(std::filesystem::exists(File("levels/Level1.png")));
}

TEST_F(ChickenAndDragon, ThePictureIsSafeBeforeItLandsButTheButtonWaitsForIt) {
  OpenStory();
  PlayUntil("stat LEVEL_END");
  session->Wait(0.5f);
  // Half a second after the story's end the button still has a texture of another size, because
  // the page has not landed on it.
  EXPECT_NE(Preview()->Size(), IVec2(682, 512));

  session->Back();
  session->WaitUntil("the launcher", play::IsInLauncher, 5);
  EXPECT_FALSE(FindFirst<ComicsUi>());
  play::Open(*session, "Painting");
  // The launcher was reached before the landing, so the picture in the reopened menu must come
  // from what was saved earlier.
  EXPECT_EQ(Preview()->Size(), IVec2(682, 512));
}

// Where a rectangle is seen, in pixels.
Rect SeenAt(Node& node) {
  // Corners 0 and 2 lie diagonally opposite, so they span the whole rectangle.
  const auto corners = UiRect::Of(node).WorldCorners();
  const Canvas& canvas = *node.GetInParents<Canvas>();
  return Rect::Between(canvas.WorldToScreen(corners[0]), canvas.WorldToScreen(corners[2]));
}

TEST_F(ChickenAndDragon, TheFinalPageLandsOnItsPicture) {
  OpenMenu({.size = {1024, 768}});
  play::painting::OpenStory(*session, 0);
  PlayUntil("sound finalPageFly");
  const Ref<Node> page = FindNode("FinalPage");
  Rect landed;
  // The page is destroyed when it lands and cannot be measured afterwards. Measuring it before
  // each step leaves the place of its last frame in landed.
  while (page && !page->IsDestroyed()) {
    landed = SeenAt(*page);
    session->Step();
  }
  const Rect picture = SeenAt(*FindNode("Level0/Picture"));
  EXPECT_LT(glm::distance(landed.Center(), picture.Center()), 4);
  EXPECT_NEAR(landed.width, picture.width, 4);
}

TEST_F(ChickenAndDragon, ItReachesItsEndWhenNothingCanBeSaved) {
  // A plain file has the name of each folder, so the folder cannot be made and nothing can be
  // written below it.
  WriteFile(File("stamps"), "a file where the folder should be");
  WriteFile(File("levels"), "another");
  OpenStory();
  play::Solve(*session, 1);
  EXPECT_EQ(Count("stat LEVEL_END_ChickenDragon"), 1);
  EXPECT_TRUE(session->Printed("log warning Error while save render texture"));
}

}  // namespace
}  // namespace Tintwork
