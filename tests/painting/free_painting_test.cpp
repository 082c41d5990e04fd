// Free painting and its stamps, worked by touch.
#include "engine/storage/settings_store.h"
#include "painting/free_painting/free_painting_game.h"
#include "painting/free_painting/gallery_files.h"
#include "painting/painting_test.h"

namespace Tintwork {
namespace {

using play::painting::OnSheet;
using testing::ElementsAre;

// Opaque, and different in each channel, so that a pixel of a stamp can be told from paint and
// from an empty sheet.
constexpr Pixel kIconColor{200, 30, 90, 255};

// Helpers that work the game as a child would, by taps, holds and slides, and then read the
// outcome from the saved files and the nodes on the screen. Several leave something to the caller:
// PickUp ends with the finger down, and the node lookups expect the stamp or icon to be there.
class FreePainting : public PaintingTest {
 protected:
  void Open() {
    OpenMenu();
    play::painting::OpenFreePainting(*session);
  }

  // The list of unlocked stamps and the icon files are given apart, so a test can leave one
  // without the other. Both are in place before free painting opens and builds its strip.
  void OpenStrip(const std::string& unlocked, std::initializer_list<std::string> icons, IVec2 screen = {1280, 720}) {
    for (const std::string& id : icons)
      WriteFile(File("stamps/icons/" + id + ".png"), Image({16, 16}, kIconColor).EncodePng());
    play::Options options;
    options.size = screen;
    OpenMenu(options);
    Settings().SetString("StampUnlocked", unlocked);
    play::painting::OpenFreePainting(*session);
    Choose("StampTool");
  }

  void Choose(std::string_view tool) {
    session->TapWhenFree(fmt::format("Tools/{}", tool));
    session->Wait(0.5f);
  }

  void Leave() {
    session->Back();
    session->WaitUntil("the menu", play::painting::IsMenuIdle);
  }

  void ReopenNewest() {
    session->TapWhenFree("Thumbnail1");
    // With more than one picture in the gallery, a particular one has to be picked before it can
    // be edited.
    if (GalleryFiles::List().size() > 1) session->TapWhenFree("Slot1");
    session->TapWhenFree("EditPicture");
    play::painting::AwaitSheet(*session);
  }

  // Reads the file back from the disk, so it shows what was really saved. It relies on the list
  // having the newest first, and throws if there is none.
  static Image Newest() { return Image::Decode(ReadFile(GalleryFiles::List().at(0))); }
  static Pixel At(const Image& image, Vec2 fraction) {
    // The fraction is cut down to a whole pixel: 0.02 of a width of 1280 is 25.6 and gives 25. A
    // fraction of 1 would lie just past the last pixel, so stay below it.
    const IVec2 at = Vec2(image.Size()) * fraction;
    return image.At(at.x, at.y);
  }

  static Vec2 Icon(const std::string& id) { return ScreenCenterOf(*FindNode(id + "Icon")); }
  static Ref<Node> Placed(const std::string& id) { return FindNode(id + "(Clone)"); }
  static Vec2 OnScreen(const Node& stamp) { return Camera::Main()->WorldToScreen(stamp.Position()); }
  static std::vector<std::string> Row() {
    auto icons = FindNode("Strip")->GetAllInChildren<StampView>();
    // Sorted by where the icons stand, so that the result is the order seen on the screen,
    // whatever their order in the tree.
    std::ranges::sort(icons, {}, [](const auto& icon) { return icon->GetNode().Position().x; });
    std::vector<std::string> ids;
    ids.reserve(icons.size());
    for (const auto& icon : icons) ids.push_back(icon->Desc().Id);
    return ids;
  }

  void Drop() {
    session->Release();
    session->Wait(0.3f);
  }
  // The icon has to be in the strip and in view. The way to the point should lead out of the
  // strip, or no stamp is made to return.
  Node& Place(const std::string& id, Vec2 point) {
    session->Press(Icon(id));
    session->Slide(point, 0.3f);
    Drop();
    return *Placed(id);
  }
  // Holds still for 0.7 s, which is what lifts a stamp. The finger stays down, so follow it with
  // Slide and Drop. Where stamps overlap, the top one is taken, which need not be the one passed
  // in.
  void PickUp(const Node& stamp) {
    session->Press(OnScreen(stamp));
    session->Wait(0.7f);
  }
};

TEST_F(FreePainting, APictureReopensPixelForPixelAndOnlyAChangeIsSaved) {
  OpenStrip("Fox", {"Fox"});
  play::Solve(*session, 1);
  const Image first = Newest();
  // The solved picture has a stamp at one point, opaque paint at another and an empty corner. The
  // comparison after reopening thus covers all three.
  EXPECT_EQ(At(first, {0.5f, 0.3f}), kIconColor);
  EXPECT_EQ(At(first, {0.5f, 0.88f}).a, 255);
  EXPECT_EQ(At(first, {0.02f, 0.02f}).a, 0);

  play::Options narrow;
  narrow.size = {1024, 768};
  OpenMenu(narrow);
  ReopenNewest();
  const auto& paint = FindNode("Sheet/Paint")->Require<RawImage>();
  EXPECT_TRUE(paint.texture->Read() == first);
  // On a 4:3 screen the sheet keeps the 16:9 shape of the screen that the picture was made on, so
  // the picture is not stretched.
  const Vec2 sheet = OnSheet(Vec2(1)) - OnSheet(Vec2(0));
  EXPECT_NEAR(sheet.x / sheet.y, 1280.f / 720, 0.01f);
  Leave();
  EXPECT_TRUE(session->Printed("log info No changes on image. No need to save."));
  ASSERT_EQ(GalleryFiles::List().size(), 1u);

  // The clock may still be at the second of the first save, or before it.
  session->GetPlatform().now += std::chrono::hours(1);
  ReopenNewest();
  Choose("Eraser");
  session->Tap(OnSheet({0.5f, 0.3f}));
  Leave();
  ASSERT_EQ(GalleryFiles::List().size(), 2u);
  const Image second = Newest();
  // The eraser touches a point at 0.3 of the height. The half from 0.5 on is out of its reach and
  // has to match the first picture exactly.
  const PixelRect untouched{0, first.Height() / 2, first.Width(), first.Height() / 2};
  EXPECT_EQ(At(second, {0.5f, 0.3f}).a, 0);
  EXPECT_TRUE(second.Cropped(untouched) == first.Cropped(untouched));
}

TEST_F(FreePainting, AClearSheetIsNotSavedAndAFailedSaveIsNoSuccess) {
  Open();
  Choose("Eraser");
  // A touch alone is not a picture: erasing on an empty sheet leaves it empty, and not even the
  // gallery folder is made.
  session->Tap(OnSheet(Vec2(0.5f)));
  Leave();
  EXPECT_TRUE(session->Printed("log info Image not saved"));
  EXPECT_FALSE(std::filesystem::exists(File("gallery")));

  // A file with the folder's name makes the save fail, this time with real paint on the sheet.
  WriteFile(File("gallery"), "in the folder's way");
  play::painting::OpenFreePainting(*session);
  session->Tap(OnSheet(Vec2(0.5f)));
  Leave();
  EXPECT_TRUE(session->Printed("log warning Error while save render texture"));
  EXPECT_FALSE(session->Printed("log info Image saved"));
}

TEST_F(FreePainting, ClosingTheAppSavesThePicture) {
  Open();
  Choose("StampTool");  // still locked, so the brush stays
  EXPECT_EQ(Count("stat EDITOR_TOOL_Stamp"), 1);
  session->Tap(OnSheet(Vec2(0.5f)));
  session->Wait(0.1f);
  // Quits without going back to the menu, so only the closing itself can have saved the dot.
  Runtime::Current().Quit();
  EXPECT_EQ(At(Newest(), Vec2(0.5f)).a, 255);
}

// Even if the app is killed and never hears of it, no more than the last few seconds of a picture are lost.
TEST_F(FreePainting, APictureIsKeptWhilePaintedInOneFileOfItsOwn) {
  Open();
  session->Tap(OnSheet({0.3f, 0.5f}));
  session->Wait(FreePaintingGame::kKeepEvery);
  ASSERT_EQ(GalleryFiles::List().size(), 1u);
  EXPECT_EQ(At(Newest(), {0.3f, 0.5f}).a, 255);
  const auto saves = [&] {
    return std::ranges::count_if(session->Lines(),
                                 [](const auto& line) { return line.starts_with("log info Image saved"); });
  };
  const auto kept = saves();
  // Two more intervals pass with no new paint, and the number of saves must not grow.
  session->Wait(2 * FreePaintingGame::kKeepEvery);
  EXPECT_EQ(saves(), kept) << "nothing new to keep";

  session->GetPlatform().now += std::chrono::hours(1);  // a new file would have another name
  session->Press(OnSheet({0.7f, 0.5f}));
  session->Wait(FreePaintingGame::kKeepEvery);
  EXPECT_EQ(At(Newest(), {0.7f, 0.5f}).a, 0) << "not while the finger is down";
  session->Release();
  // The save fell due while the finger was down. It follows at once after the release, not a whole
  // interval later.
  session->Wait(0.1f);
  // The later save went into the same file although the clock had moved on by an hour.
  ASSERT_EQ(GalleryFiles::List().size(), 1u);
  EXPECT_EQ(At(Newest(), {0.7f, 0.5f}).a, 255);
  Leave();
  EXPECT_EQ(GalleryFiles::List().size(), 1u);

  // A picture wiped clean again is no picture.
  play::painting::OpenFreePainting(*session);
  Choose("Pencil");
  session->Tap(OnSheet(Vec2(0.5f)));
  session->Wait(FreePaintingGame::kKeepEvery);
  ASSERT_EQ(GalleryFiles::List().size(), 2u);
  Choose("Eraser");
  session->Tap(OnSheet(Vec2(0.5f)));
  Leave();
  // The second picture had already been kept in a file. Wiping it clean removes that file and
  // leaves the first picture alone.
  EXPECT_EQ(GalleryFiles::List().size(), 1u);
  EXPECT_TRUE(session->Printed("log info Image not saved"));
}

TEST_F(FreePainting, AStampTakenOffTheSheetLeavesTheNextKeptPicture) {
  OpenStrip("Chicken", {"Chicken"});
  Choose("Pencil");
  // This dot keeps the sheet from being empty once the stamp is gone, so there is still a picture
  // to save and compare.
  session->Tap(OnSheet({0.2f, 0.5f}));
  Choose("StampTool");
  // Noted before the icon leaves the strip, as it cannot be looked up there afterwards.
  const Vec2 strip = Icon("Chicken");
  const Node& chicken = Place("Chicken", OnSheet(Vec2(0.5f)));
  session->Wait(FreePaintingGame::kKeepEvery);
  EXPECT_GT(At(Newest(), Vec2(0.5f)).a, 0);

  PickUp(chicken);
  session->Slide(strip, 0.3f);
  Drop();
  session->Wait(FreePaintingGame::kKeepEvery);
  EXPECT_EQ(At(Newest(), Vec2(0.5f)).a, 0);
  EXPECT_EQ(At(Newest(), {0.2f, 0.5f}).a, 255);
}

TEST_F(FreePainting, AStampAloneIsSavedOnLeaving) {
  OpenStrip("Chicken", {"Chicken"});
  // No brush touches the sheet here; the stamp has to count as a change by itself.
  Place("Chicken", OnSheet(Vec2(0.5f)));
  Leave();
  ASSERT_EQ(GalleryFiles::List().size(), 1u);
  EXPECT_GT(At(Newest(), Vec2(0.5f)).a, 0);
}

TEST_F(FreePainting, IconsLeaveTheStripAsStampsAndComeBackWhereTheyAreDropped) {
  OpenStrip("Fir,Chicken,Fox,Bear", {"Chicken", "Dragon", "Bear", "Fir"});
  // Fox is unlocked but has no icon file, and Dragon has a file but is locked, so both are
  // missing. The row does not follow the order of the setting, which starts with Fir.
  EXPECT_THAT(Row(), ElementsAre("Chicken", "Bear", "Fir"));
  EXPECT_TRUE(session->Printed("log info Can't find file"));
  const Vec2 first = Icon("Chicken");
  const Vec2 second = Icon("Bear");

  session->Press(first);
  session->Slide(first + Vec2(300, 0), 0.2f);
  Drop();
  EXPECT_EQ(Icon("Chicken"), first);
  EXPECT_EQ(Count("sound stampTouchUp"), 1);

  const Node& chicken = Place("Chicken", OnSheet(Vec2(0.5f)));
  EXPECT_LT(glm::distance(OnScreen(chicken), OnSheet(Vec2(0.5f))), 1);
  EXPECT_NEAR(chicken.LocalScale().x, 1, 1e-4);
  EXPECT_EQ(Count("stat SPECIAL_ITEM _Chicken"), 1);
  // The strip closes the gap: Bear moves into the place that Chicken left.
  EXPECT_EQ(Icon("Bear"), first);

  PickUp(chicken);
  // By now Bear has the first place and Fir the second. A drop halfway between them puts Chicken
  // in the middle. Over the strip the icon stands in for the stamp, which is switched off.
  session->Slide((first + second) / 2.f, 0.3f);
  EXPECT_FALSE(chicken.IsActive());
  EXPECT_EQ(Count("sound stampAppear"), 1);
  Drop();
  EXPECT_THAT(Row(), ElementsAre("Bear", "Chicken", "Fir"));
  EXPECT_EQ(Icon("Chicken"), second);
  Leave();
  // The only stamp went back to the strip, so the sheet is empty and nothing is saved.
  EXPECT_TRUE(GalleryFiles::List().empty());
}

TEST_F(FreePainting, OnlyAHoldMovesAStampAndItStaysOnThePicture) {
  OpenStrip("Chicken,Fox,Bear", {"Chicken", "Fox", "Bear"});
  const Vec2 middle = OnSheet(Vec2(0.5f));
  const Node& chicken = Place("Chicken", middle);
  // Overlaps the chicken and is placed later, so it lies on top at the middle of the sheet.
  const Node& fox = Place("Fox", middle + Vec2(40, 0));
  const Vec3 foxPlace = fox.Position();

  // Too quick to be a hold, so the stamp stays. The drag along the strip after it must not pull
  // Bear out either.
  session->Drag(middle, middle + Vec2(100, 0), 0.2f);
  session->Drag(Icon("Bear"), Icon("Bear") + Vec2(50, 0));
  session->Wait(0.3f);
  EXPECT_EQ(fox.Position(), foxPlace);
  EXPECT_NEAR(fox.LocalScale().x, 1, 1e-4);
  EXPECT_EQ(Count("stat SPECIAL_ITEM _Fox"), 1);

  // The one on top is taken. Of its collider's half-size of 85 by 90, a fifth may stick out while it is held at 1.2.
  PickUp(chicken);
  session->Slide(ScreenSize() - 1.f, 0.3f);
  // A fifth may stick out, so 0.8 of the half-size stays in: 85 * 1.2 * 0.8 = 81.6 across and 90 *
  // 1.2 * 0.8 = 86.4 up. The fox's centre stops that far from the corner.
  EXPECT_LT(glm::distance(OnScreen(fox), OnSheet(Vec2(1)) - Vec2(85, 90) * 1.2f * 0.8f), 1);
  Drop();

  PickUp(chicken);
  session->Slide(OnSheet({0.5f, 0}), 0.3f);
  // Towards the strip a held stamp follows the finger over the edge, as it must to be put back.
  // Only the drop moves it up, by the same 86.4.
  EXPECT_NEAR(OnScreen(chicken).y, OnSheet({0.5f, 0}).y, 1);
  Drop();
  EXPECT_NEAR(OnScreen(chicken).y, OnSheet({0.5f, 0}).y + 90 * 1.2f * 0.8f, 1);
  // Being picked up last brings the chicken in front of the fox, which had been on top.
  EXPECT_GT(chicken.Require<Stamp>().Renderer().sortingOrder, fox.Require<Stamp>().Renderer().sortingOrder);
}

TEST_F(FreePainting, TwoFingersOrTheWheelScaleAndTurnAHeldStampWithinItsLimits) {
  OpenStrip("Fox", {"Fox"});
  const Vec2 middle = OnSheet(Vec2(0.5f));
  const Node& fox = Place("Fox", middle);
  const Stamp& stamp = fox.Require<Stamp>();

  PickUp(fox);
  session->Press(middle + Vec2(50, 0), 1);
  // The second finger goes from 50 to the right of the first to 300 above it. That is a quarter
  // turn, and six times the distance, which the largest scale cuts short.
  session->Slide(middle + Vec2(0, 300), 0.5f, 1);
  EXPECT_NEAR(fox.LocalAngle(), 90, 0.1f);
  EXPECT_EQ(fox.LocalScale().x, stamp.MaxScale.x);
  session->Release(1);

  // The turn of -2 takes the stamp from 90 to 60 degrees, 15 for each unit. The pinch is far more
  // than needed, so that the smallest scale has to stop it.
  session->GetPlatform().Post({.kind = InputEvent::Kind::Twist, .position = middle, .amount = -2});
  session->GetPlatform().Post({.kind = InputEvent::Kind::Pinch, .position = middle, .amount = -100});
  session->Step(2);
  Drop();
  EXPECT_NEAR(fox.LocalAngle(), 60, 0.1f);
  EXPECT_EQ(fox.LocalScale(), stamp.MinScale);
}

TEST_F(FreePainting, ALongStripScrollsSidewaysBetweenItsEndsAndGivesStampsUpwards) {
  OpenStrip("Chicken,Dragon,Fox,Flower,Bear,Rocket,Tuchka,Fir",
            {"Chicken", "Dragon", "Fox", "Flower", "Bear", "Rocket", "Tuchka", "Fir"}, {960, 720});
  const auto corners = UiRect::Of(*FindNode("Strip/Viewport")).WorldCorners();
  const Vec2 start = Icon("Chicken");
  // The first icon touches the left edge of the view, so its centre is half an icon away from it.
  // The last icon is measured against the right edge in the same way.
  const float halfIcon = start.x - corners[0].x;

  session->Drag(start, start + Vec2(200, 0));
  EXPECT_EQ(Icon("Chicken"), start);

  session->Press(Icon("Bear"));
  // The slide starts sideways and so scrolls the strip to its end. Going up afterwards does not
  // turn it into taking a stamp, and all eight icons remain.
  session->Slide({10, start.y}, 0.3f);
  session->Slide({10, 500}, 0.3f);
  Drop();
  EXPECT_EQ(Row().size(), 8u);
  EXPECT_NEAR(Icon("Fir").x, corners[2].x - halfIcon, 0.1f);

  // Straight up from the start, the same press takes the icon out. With one icon fewer the strip
  // scrolls back, so that Tuchka now ends at the right edge.
  Place("Fir", Icon("Fir") + Vec2(0, 300));
  EXPECT_NEAR(Icon("Tuchka").x, corners[2].x - halfIcon, 0.1f);

  Choose("Pencil");
  // Another tool closes the strip, but a stamp already on the sheet stays there.
  EXPECT_FALSE(FindNode("Strip"));
  EXPECT_TRUE(Placed("Fir"));
}

}  // namespace
}  // namespace Tintwork
