/*
 * Lays out and draws Cyrillic text with a real font, then checks it by the pixels of a rendered
 * screen or by the line count, bounds and font size that TextLayout reports without drawing. The
 * fixture puts the font into files, which the layout tests mount before they call Set.
 */
#include "engine/render/text_renderer.h"
#include "engine/storage/files.h"
#include "render_test.h"

namespace engine {
namespace {

class Lettering : public RenderTest {
 protected:
  Lettering() { files["fonts/interface.font"] = ReadFile("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"); }

  // Joins a one-pixel box for each pixel whose colour lies within 100 of ink, so blended edge
  // pixels further off don't widen the result.
  static Rect Inked(const Image& image, Pixel ink) {
    PixelRect box;
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        if (Distance(image.At(x, y), ink) < 100) box = box.Joined({x, y, 1, 1});
      }
    }
    return box.ToRect();
  }
};

TEST_F(Lettering, CyrillicStandsCentredInsideAnEvenOutline) {
  Show(
      R"(- {position: [320, 180], scale: 100, TextRenderer: {text: ЖУК, fontSize: 80, outline: 6, outlineColor: '#f00'}})");
  const Image screen = Screen();
  const Rect letters = Inked(screen, kWhite);
  const Rect outline = Inked(screen, kRed);
  EXPECT_LT(glm::distance(letters.Center(), Vec2(320, 180)), 4);
  EXPECT_NEAR(letters.height, 80 * Font::Default()->CapHeight(), 4);
  EXPECT_LT(glm::distance(outline.Min(), letters.Min() - 6.f), 1.5f);
  EXPECT_LT(glm::distance(outline.Max(), letters.Max() + 6.f), 1.5f);
}

TEST_F(Lettering, LinesBreakAtSpacesHyphensAndAsALastResortInsideWords) {
  Mount({}, files);
  // Blank lines count, so one letter, an empty line and another letter give 3, while trailing
  // spaces add no line. The bytes \xff\xd0 are not valid UTF-8 and must still lay out.
  const std::pair<const char*, int> cases[] = {
      {"мама", 1},   {"мама мыла раму", 3}, {"мама    ", 1},   {"жар-птица", 2},
      {"а\n\nб", 3}, {"мамамамамамама", 3}, {"\xff\xd0 a", 1}, {"", 0}};
  for (const auto& [text, lines] : cases) {
    TextLayout layout;
    layout.Set(text, {}, {0, 0, 125, 500});
    EXPECT_EQ(layout.LineCount(), lines) << text;
    EXPECT_LE(layout.Bounds().width, 125) << text;
  }
}

TEST_F(Lettering, ShrinksUntilWholeWordsFitAndAlignsInTheBox) {
  Mount({}, files);
  TextLayout layout;
  const TextStyle style{.fontSize = 60, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Top, .shrink = true};
  layout.Set("Достопримечательность", style, {10, 20, 200, 300});
  EXPECT_EQ(layout.LineCount(), 1);
  EXPECT_GT(layout.Bounds().width, 185);
  // The box spans x 10 to 210 and y 20 to 320 with y upward, so right and top alignment meet at
  // (210, 320).
  EXPECT_LT(glm::distance(layout.Bounds().Max(), Vec2(210, 320)), 0.01f);
  layout.Set("Да", style, {10, 20, 200, 300});
  EXPECT_EQ(layout.FontSize(), 60);
  // Nothing fits here, so shrinking stops at the minimum.
  layout.Set("Да", style, {0, 0, 1, 1});
  EXPECT_EQ(layout.FontSize(), style.minFontSize);
}

TEST_F(Lettering, ADamagedFontIsRefused) { EXPECT_THROW(Font("not a font"), ContentError); }

}  // namespace
}  // namespace engine
