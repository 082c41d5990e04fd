/*
 * Checks how SVG drawings are found, posed, rendered and packed into pages. Some tests write
 * drawings and read them back by name through Named or Strip, which ask the art library directly
 * and need no bake. Others run a whole bake, either for its list of faults or for a package whose
 * entries and sprites are then inspected. The last test gives the page packer plain images and
 * needs no content folder.
 */
#include "bake/art/art_library.h"
#include "bake/art/page_packer.h"
#include "content_folder.h"
#include "engine/core/assets.h"
#include "engine/platform/virtual_platform.h"
#include "engine/render/sprite.h"

namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// kClear is a default pixel, expected wherever a strip has nothing drawn.
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kClear;

class Art : public ContentFolder {
 protected:
  // The library is built anew on each call, so it finds whatever the test has written just before.
  // A name it does not know gives a default Drawing, so the optional is never read while empty.
  bake::Drawing Named(std::string_view name) const {
    const bake::Sources sources({options.content / "game"});
    const bake::PackagedDrawings packaged(options.packagedDrawings);
    return bake::ArtLibrary(sources, packaged).Named(name).value_or(bake::Drawing());
  }

  // A drawing one unit high, as a pixel for each unit.
  std::vector<Pixel> Strip(std::string_view name) const {
    const bake::Drawing drawing = Named(name);
    // The view box is both the area and the pixel size, so a box of 4 by 1 gives four pixels, and
    // the pixel at index i shows the unit that starts at x = i.
    const Image image = drawing.Render(drawing.ViewBox(), drawing.ViewBox().Size());
    return {image.Pixels().begin(), image.Pixels().end()};
  }
};

// Both colours name their gradient "paint", so if inlining merged the ids, the two squares would
// come out alike.
TEST_F(Art, InlinedDrawingsKeepTheirOwnDefinitions) {
  for (const std::string colour : {"red", "blue"}) {
    // The rectangle is ten times as wide as its view box. Inlined at width 1 it would cover ten
    // units of the row unless it were clipped to the box.
    Write("game/" + colour + ".svg", "<svg viewBox='0 0 8 8'><linearGradient id='paint'><stop stop-color='" + colour +
                                         "'/></linearGradient><rect width='80' height='8' fill='url(#paint)'/></svg>");
  }
  // Red is drawn last and furthest left, so an unclipped red would hide the other two. The leaf is
  // an alias in the packaged icons and shows its parent's green.
  Write("game/row.svg", R"(<svg viewBox='0 0 4 1'>
    <image href='noto:leaf' x='2' width='1' height='1'/>
    <image href='art:blue' x='1' width='1' height='1'/><image href='art:red' width='1' height='1'/></svg>)");
  EXPECT_THAT(Strip("row"), ElementsAre(kRed, kBlue, kGreen, kClear));
}

// At rest the first attachment and the first skin show. "@b" picks another skin, while "#shut"
// draws that part alone.
TEST_F(Art, ARigShowsItsRestPoseOrTheChosenPart) {
  Write("game/cat.rig.svg", R"(<svg viewBox='0 0 3 1'><g id='head' fill='blue'>
    <g data-attachment='open'><rect id='eye' width='1' height='1'/></g>
    <g data-attachment='shut' id='shut'><use href='#eye' x='1'/></g>
    <rect data-skin='a' x='2' width='1' height='1' fill='red'/>
    <rect data-skin='b' x='2' width='1' height='1' fill='lime'/></g></svg>)");
  EXPECT_THAT(Strip("cat"), ElementsAre(kBlue, kClear, kRed));
  EXPECT_THAT(Strip("cat@b"), ElementsAre(kBlue, kClear, kGreen));
  // The lone part still takes its blue fill from the enclosing head, and its reference still finds
  // the eye, though that lies outside the part.
  EXPECT_THAT(Strip("cat#shut"), ElementsAre(kClear, kBlue, kClear));
}

// The paw covers x from 1 to 2, and a half turn about its pivot at 2 takes it to the span from 2
// to 3. Hence the green pixel is third, and the second is clear.
TEST_F(Art, AnInlinedRigTakesItsPose) {
  Write("game/_parts/cat.rig.svg", R"(<svg viewBox='0 0 4 1'>
    <g id='eye'><rect data-attachment='open' width='1' height='1' fill='red'/>
                <rect data-attachment='shut' width='1' height='1' fill='blue'/></g>
    <g id='paw' data-pivot='2 0.5'><rect x='1' width='1' height='1' fill='lime'/></g>
    <rect id='hat' x='3' width='1' height='1'/></svg>)");
  // Each call overwrites the same photo, so a bake sees one pose at a time and reports one fault.
  const auto pose = [&](const std::string& parts) {
    Write("game/photo.svg", "<svg viewBox='0 0 4 1'><image href='art:_parts/cat' data-pose='" + parts + "'/></svg>");
  };
  pose("eye: shut; paw: rotate(180); hat: none");
  EXPECT_THAT(Strip("photo"), ElementsAre(kBlue, kClear, kGreen, kClear));
  for (const auto& [parts, fault] :
       {std::pair{"tail: none", "no part \"tail\""}, {"eye: wink", "attachment \"wink\""}}) {
    pose(parts);
    EXPECT_THAT(Bake().faults, ElementsAre(HasSubstr(fault)));
  }
}

// The shape begins 4 units left of the view box, and the cutout keeps that overhang. Its box stays
// in the drawing's own units, while the image has two pixels to a unit: 20 by 5 becomes 40 by 10.
TEST_F(Art, ACutoutKnowsWhereItLies) {
  Write("game/a.svg", "<svg viewBox='-10 20 100 100'><rect x='-14' y='30' width='20' height='5'/></svg>");
  const bake::Cutout cutout = Named("a").Cut(2);
  EXPECT_EQ(cutout.box, (bake::Box{-14, 30, 20, 5}));
  EXPECT_EQ(cutout.image, Image({40, 10}, {0, 0, 0, 255}));
}

TEST_F(Art, SpritesCarryTheirMeasuresAndSharePagesByFolder) {
  // The cover's rectangle also lies over the bar's box and comes later, so the bar keeps its
  // colours only if each part is drawn by itself.
  Write("game/ui/set.sheet.svg", R"(<svg viewBox='0 0 1 1' data-scale='2'>
    <g id='bar' data-box='10 10 40 20' data-pivot='20 30' data-ppu='10' data-slice='1 2 3 4'>
      <rect x='10' y='10' width='40' height='20' fill='blue'/><rect x='10' y='10' width='40' height='10' fill='red'/>
    </g><g id='cover' data-box='10 10 40 20'><rect width='99' height='99' fill='lime'/></g></svg>)");
  Write("game/ui/dot.svg", "<svg viewBox='0 0 8 8'/>");
  Write("game/ui/sky.svg", "<svg viewBox='0 0 1600 8'/>");
  Write("game/dot.svg", "<svg viewBox='0 0 8 8'/>");
  // Naming the packaged icons in a data file is what brings them into the package, here once at
  // full size and once at 32 pixels.
  Write("game/uses.data.yaml", "[noto:green, noto:green@32]");
  const auto package = Baked();

  // The runtime is built on the platform, so the platform is declared first and destroyed last.
  VirtualPlatform platform(VirtualPlatform::DeviceIn(folder.Path()));
  const Runtime runtime(platform);
  Use<Assets>().Mount(package);
  const auto bar = Load<Sprite>("ui/set/bar");
  // At 10 pixels per unit the 40 by 20 box measures 4 by 2. The pivot is 10 from the left edge,
  // giving x = -1, and on the bottom edge at 10 + 20 = 30, giving y = 0.
  EXPECT_EQ(bar->Bounds(), (Rect{-1, 0, 4, 2}));
  EXPECT_EQ(bar->layout.border, (Sprite::Border{1, 2, 3, 4}));
  const Image pixels = bar->texture->Read(bar->layout.rect);
  // The sheet's scale of 2 doubles the 40 by 20 box in pixels without changing the bounds above.
  ASSERT_EQ(pixels.Size(), IVec2(80, 40));
  // Rows count from the bottom here, whereas SVG counts from the top, so the red upper half is
  // found at row 39.
  EXPECT_EQ(pixels.At(0, 0), kBlue);
  EXPECT_EQ(pixels.At(79, 39), kRed);

  EXPECT_EQ(Load<Sprite>("ui/dot")->texture, bar->texture);
  EXPECT_NE(Load<Sprite>("dot")->texture, bar->texture);
  // A picture too wide to share gets a texture of exactly its own size.
  EXPECT_EQ(Load<Sprite>("ui/sky")->texture->Size(), IVec2(1600, 8));
  EXPECT_EQ(Load<Sprite>("noto:green")->DesignSize(), Vec2(128));
  const auto small = Load<Sprite>("noto:green@32");
  EXPECT_EQ(small->texture->Read(small->layout.rect), Image({32, 32}, kGreen));
}

TEST_F(Art, PhotosGoIntoAnArchiveAndMakeNoSprites) {
  // This replaces the package file that the fixture wrote, adding an archive filled from the
  // photos folder.
  Write("game/package.yaml", "{output: game, folders: [game], archives: {Gallery: photos}}");
  Write("game/photos/Fox.sheet.svg", "<svg viewBox='0 0 16 8'><g id='1'/><g id='2'/></svg>");
  Write("game/photos/Owl/1.svg", "<svg viewBox='0 0 16 8'/>");
  const auto package = Baked();
  EXPECT_THAT(package->EntryNames(), ElementsAre("Gallery.zip", "package"));
  const auto archive = Package::FromZip("photos", package->Read("Gallery.zip").value_or(""));
  // A sheet's parts and a folder's files end up named alike, as a folder with numbered photos.
  EXPECT_THAT(archive->EntryNames(), ElementsAre("Gallery/Fox/1.jpg", "Gallery/Fox/2.jpg", "Gallery/Owl/1.jpg"));
  EXPECT_EQ(Image::Decode(archive->Read("Gallery/Fox/2.jpg").value_or("")).Size(), IVec2(16, 8));
}

TEST_F(Art, BadDrawingsAreRefusedAtTheirLines) {
  Write("game/a.svg", "<svg viewBox='0 0 8 8'>\n<g></svg>");
  Write("game/b.svg", "<svg viewBox='0 0 8 8'>\n\n<image href='art:absent'/></svg>");
  Write("game/c.svg", "<svg viewBox='0 0 8 8'>\n<image href='art:c'/></svg>");
  Write("game/d.svg", "<svg viewBox='0 0 8 8' data-pivot='4'/>");
  Write("game/e.svg", "<svg viewBox='0 0 90000 8'/>");
  Write("game/good.svg", "<svg viewBox='0 0 8 8'/>");
  Write("game/Shown.scene.yaml", "nodes: [SpriteRenderer: good]");
  // ElementsAre allows no further faults, so the good drawing and the scene that shows it must add
  // none.
  EXPECT_THAT(
      Bake().faults,
      ElementsAre(HasSubstr("content/game/a.svg:2: "), "content/game/b.svg:3: there is no drawing \"art:absent\"",
                  "content/game/c.svg:2: \"art:c\" inlines itself", HasSubstr("content/game/d.svg:1: data-pivot"),
                  HasSubstr("content/game/e.svg:1: 90000x8")));
}

TEST(PagePacker, KeepsEveryPictureWholeAndApartWithItsEdgeAroundIt) {
  std::vector<Image> pictures;
  // Widths run from 1 to 40 and heights from 1 to 30, and each picture has its own shade, so an
  // overlap or a swapped place shows up.
  for (uint8_t i = 0; i < 60; ++i) pictures.emplace_back(IVec2(1 + i * 7 % 40, 1 + i * 13 % 30), Pixel{i, 0, 0, 255});
  // Wider than the page size, this one must still be placed whole.
  pictures.emplace_back(IVec2(200, 3), kBlue);
  const bake::Packing packing = bake::Pack(pictures, {.pageSize = 128});
  EXPECT_GT(packing.pages.size(), 1u);
  EXPECT_LE(packing.pages.size(), 4u);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const auto& [page, rect] = packing.places[i];
    // The place excludes the border, so the crop reaches 2 pixels further on each side and must be
    // of one colour throughout. Picture 1, 8 by 14, is checked as 12 by 18.
    EXPECT_EQ(packing.pages[page].Cropped({rect.x - 2, rect.y - 2, rect.width + 4, rect.height + 4}),
              Image(pictures[i].Size() + 4, pictures[i].At(0, 0)))
        << i;
  }
}

}  // namespace
