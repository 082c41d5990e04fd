// The gallery on the painting menu, worked by touch.
#include "painting/free_painting/gallery.h"

#include "engine/storage/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "painting/free_painting/gallery_files.h"
#include "painting/painting_test.h"

namespace Tintwork {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// A picture's number is also its width, so the width of a texture on screen tells which file it
// came from. The tests rely on this to check order and paging without comparing pixels.
class GalleryWindow : public PaintingTest {
 protected:
  // Picture n was saved on day n, and is n pixels wide.
  fs::path Picture(int n) const { return File(fmt::format("gallery/2025_3_{}_9_5_7.png", n)); }

  void AddPictures(int count) const {
    for (int n = 1; n <= count; ++n) WriteFile(Picture(n), Image({n, 8}, {255, 0, 0, 255}).EncodePng());
  }

  void Press(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
      session->TapWhenFree(button);
      session->Wait(0.5f);
    }
  }

  void Back() {
    session->Back();
    session->Wait(0.5f);
  }

  // Slots are sorted by node name as text, which matches their order on the page while the numbers
  // have one digit; a Slot10 would sort before Slot2. The named node must exist, since the result
  // of FindNode is dereferenced unchecked.
  static std::vector<int> Shown(std::string_view node) {
    std::vector<int> pictures;
    auto slots = FindNode(node)->GetAllInChildren<GalleryButton>();
    std::ranges::sort(slots, {}, [](const auto& slot) { return slot->GetNode().name; });
    for (const auto& slot : slots) pictures.push_back(slot->Texture()->Width());
    return pictures;
  }
};

TEST_F(GalleryWindow, FilesAreNamedAfterAFreeSecondAndListedByTheirNumbers) {
  OpenMenu();
  EXPECT_FALSE(FindNode("Thumbnails"));

  using namespace std::chrono;
  const LocalTime time = local_days(2025y / March / 3) + 9h + 5min + 59s;
  EXPECT_EQ(GalleryFiles::FreePath(time), "/gallery/2025_3_3_9_5_59.png");
  // Four of these names should be listed, one of them from a subfolder. The others fall out for
  // having no numbers, two numbers, seven numbers, or the wrong extension. The files are empty, so
  // listing cannot depend on their contents.
  for (const char* name :
       {"2025_3_3_9_5_59.png", "2025_12_1_0_0_0.png", "old/2025_9_30_0_0_0.png", "2025_3_3_10_0_0.png", "cat.png",
        "2025_1.png", "2025_1_1_1_1_1_1.png", "2026_1_1_1_1_1.txt"}) {
    WriteFile(File("gallery") / name, "");
  }
  // A folder with a well-formed picture name, dated later than the files, would head the list if
  // it were taken for a picture.
  fs::create_directory(File("gallery/2026_2_2_2_2_2.png"));
  // The second 9:05:59 is now taken, so the next free one carries over into the minute: 9_5_59
  // becomes 9_6_0.
  EXPECT_EQ(GalleryFiles::FreePath(time), "/gallery/2025_3_3_9_6_0.png");

  std::vector<std::string> names;
  for (const fs::path& file : GalleryFiles::List()) names.push_back(file.stem());
  // Newest first, compared as numbers: month 12 comes before month 9, and hour 10 before hour 9.
  // Compared as text, both pairs would be the other way round.
  EXPECT_THAT(names, ElementsAre("2025_12_1_0_0_0", "2025_9_30_0_0_0", "2025_3_3_10_0_0", "2025_3_3_9_5_59"));
  EXPECT_TRUE(session->Printed("log warning Not a gallery picture"));
  EXPECT_TRUE(session->Printed("log warning Can't read picture " + File("gallery/2026_2_2_2_2_2.png").string()));
}

TEST_F(GalleryWindow, PagesPassOverDamagedFilesAndShrinkWithARemoval) {
  AddPictures(9);
  WriteFile(Picture(9), "not a picture");
  // A PNG's signature and header chunk take 33 bytes, so 40 bytes keep the size readable while the
  // pixels are missing. Picture 9, by contrast, is no PNG from its first byte.
  WriteFile(Picture(1), ReadFile(Picture(1)).substr(0, 40));
  OpenMenu();
  EXPECT_THAT(Shown("Thumbnails"), ElementsAre(8));
  EXPECT_TRUE(session->Printed("log warning Can't read picture"));

  Press({"Thumbnail1"});
  EXPECT_THAT(Shown("Album"), ElementsAre(8, 7, 6, 5, 4, 3));
  EXPECT_FALSE(FindNode("PrevPage"));
  Press({"NextPage"});
  EXPECT_THAT(Shown("Album"), ElementsAre(2));
  EXPECT_FALSE(FindNode("NextPage"));
  EXPECT_EQ(FindNode("PageDots")->GetAllInChildren<Graphic>().size(), 2u);

  // Slot1 on the second page is picture 2, the last one there. Removing it empties that page, so
  // the gallery must fall back to the first, and with six pictures left there is nothing to page
  // through.
  Press({"Slot1", "RemovePicture", "Agree"});
  EXPECT_FALSE(fs::exists(Picture(2)));
  EXPECT_THAT(Shown("Album"), ElementsAre(8, 7, 6, 5, 4, 3));
  EXPECT_FALSE(FindNode("PrevPage") || FindNode("NextPage"));

  Press({"Slot2"});
  EXPECT_THAT(Shown("Hall/Preview"), ElementsAre(7));
  Press({"RemovePicture", "Agree", "CloseGallery"});
  EXPECT_FALSE(FindNode("Hall"));
  // Picture 7 is already gone and Slot1 is picture 8, so the menu's thumbnail must move on to 6.
  Press({"Thumbnail1", "Slot1", "RemovePicture", "Agree", "CloseGallery"});
  EXPECT_THAT(Shown("Thumbnails"), ElementsAre(6));
}

TEST_F(GalleryWindow, ASinglePictureOpensAsThePreviewAndItsRemovalClosesTheGallery) {
  AddPictures(1);
  OpenMenu();
  Press({"Thumbnail1", "ClosePreview"});
  EXPECT_FALSE(FindNode("Hall"));
  Back();  // pops the entry of the window that is closed already

  // Refusing must leave the preview open, because the next presses start from its RemovePicture
  // button.
  Press({"Thumbnail1", "RemovePicture", "Refuse"});
  EXPECT_TRUE(fs::exists(Picture(1)));
  Press({"RemovePicture", "Agree"});
  EXPECT_FALSE(fs::exists(Picture(1)));
  EXPECT_FALSE(FindNode("Hall") || FindNode("Thumbnails"));
}

TEST_F(GalleryWindow, TheBackKeyUnwindsItAndLeavesNoQuestionWaiting) {
  AddPictures(2);
  OpenMenu();
  // The newest picture comes first, so Slot2 is picture 1.
  Press({"Thumbnail1", "Slot2", "RemovePicture"});
  Back();
  EXPECT_FALSE(FindNode("Veil"));

  // The export folder already holds a different file under the picture's name. The export has to
  // leave it alone and write beside it with " (2)" added.
  const fs::path namesake = File("pictures/Painting") / Picture(1).filename();
  WriteFile(namesake, "the family's own");
  Press({"ExportPicture", "Agree"});
  EXPECT_TRUE(fs::exists(Picture(1)));
  EXPECT_EQ(ReadFile(namesake), "the family's own");
  EXPECT_TRUE(ReadFile(File("pictures/Painting/2025_3_1_9_5_7 (2).png")) == ReadFile(Picture(1)));
  EXPECT_EQ(Count("stat PHOTO_SAVE"), 1);

  Back();  // the answered question's entry
  Back();
  EXPECT_TRUE(FindNode("Album") && !FindNode("Hall/Preview"));
  Back();
  EXPECT_TRUE(FindFirst<Menu>() && !FindNode("Hall"));
}

TEST_F(GalleryWindow, AFailedOrRefusedExportSaysSo) {
  AddPictures(1);
  // A file stands where the export folder would go, so the export fails, but no refusal of
  // permission may be recorded for that.
  WriteFile(File("pictures/Painting"), "in the folder's way");
  OpenMenu();
  Press({"Thumbnail1", "ExportPicture", "Agree", "Message/Panel/Close"});
  EXPECT_TRUE(session->Printed("log warning Can't export the picture"));
  EXPECT_FALSE(Settings().Has("Permission"));

  // The whole folder has to go before a file can take its name.
  fs::remove_all(File("pictures"));
  WriteFile(File("pictures"), "no folder, so no permission");
  Press({"ExportPicture", "Agree", "Message/Panel/Close"});
  EXPECT_EQ(Settings().GetString("Permission"), "Denied");
  Press({"ExportPicture", "Agree", "Message/Panel/Close"});
  EXPECT_EQ(Count("stat PHOTO_SAVE"), 0);
}

// Where the slots of a page are seen, all together, in pixels.
Rect SeenAt(std::initializer_list<std::string_view> slots) {
  // Starts empty, so that the first corner sets the rectangle and the later ones widen it;
  // starting from a zero rectangle would always include the screen's origin. At least one slot
  // must be given.
  std::optional<Rect> seen;
  for (const std::string_view slot : slots) {
    Node& node = *FindNode(slot);
    for (const Vec3 corner : UiRect::Of(node).WorldCorners()) {
      const Vec2 point = node.GetInParents<Canvas>()->WorldToScreen(corner);
      seen = seen ? Rect::Between(glm::min(seen->Min(), point), glm::max(seen->Max(), point))
                  : Rect::Between(point, point);
    }
  }
  return *seen;
}

// On a narrow screen, as on a wide one, a page hangs in the middle of the wall and keeps clear of its sides.
TEST_F(GalleryWindow, APageLiesInTheMiddleWithRoomBesideIt) {
  AddPictures(6);
  for (const IVec2 size : {IVec2(1024, 768), IVec2(1280, 720), IVec2(1600, 720)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    OpenMenu({.size = size});
    Press({"Thumbnail1"});
    const Rect page = SeenAt({"Slot1", "Slot2", "Slot3", "Slot4", "Slot5", "Slot6"});
    EXPECT_NEAR(page.Center().x, size.x / 2.f, 2);
    // With the centre checked above, room on the left implies the same room on the right.
    EXPECT_GE(page.Min().x, SeenAt({"Slot1"}).Size().x / 2) << "half a picture from the screen's side";
  }
}

}  // namespace
}  // namespace Tintwork
