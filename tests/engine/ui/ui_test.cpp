/*
 * Builds small canvases from YAML and checks where rectangles land on screen, how layouts and
 * fitters size them, and how buttons, toggles, sliders and scroll views answer a finger. Show
 * opens a scene with a camera and a canvas and runs one frame, after which nodes are looked up by
 * name. Places are given in screen pixels with y upward; touches go in through Tap, Press, Slide
 * and Release, and one test reads the drawn pixels back.
 */
#include "engine/input/pointers.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fitters.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "support/touch_test.h"

namespace engine {
namespace {

using testing_support::IsAt;

class UiTest : public testing_support::TouchTest {
 protected:
  // The camera stands off the origin, so a canvas that follows it can't pass by taking world and
  // screen places for the same thing.
  void Show(const std::string& children, const std::string& mode = "Overlay") {
    OpenScene(
        fmt::format("[{{name: Camera, position: [3, 1, -10], Camera: }}, {{name: Ui, Canvas: {}, children: [{}]}}]",
                    mode, children));
    Step();
  }

  static UiRect& RectOf(std::string_view name) { return FindNode(name)->Require<UiRect>(); }

  static void ExpectOnScreen(std::string_view name, const Rect& expected) {
    SCOPED_TRACE(name);
    // Corner 0 is the bottom left and corner 2 the top right, which together fix the whole
    // rectangle.
    const auto corners = RectOf(name).WorldCorners();
    const auto canvas = FindFirst<Canvas>();
    EXPECT_THAT(canvas->WorldToScreen(corners[0]), IsAt(expected.x, expected.y));
    EXPECT_THAT(canvas->WorldToScreen(corners[2]), IsAt(expected.Max().x, expected.Max().y));
  }

  // Counts the clicks of a button for as long as it lives.
  int& ClicksOf(std::string_view name) {
    // The handler and the caller both keep a reference to this counter. Adding to the end of a
    // deque leaves earlier references valid, which a growing vector would not.
    int& clicks = _clicks.emplace_back();
    auto& button = FindNode(name)->Require<Button>();
    button.clicked.Connect(button, [&clicks] { ++clicks; });
    return clicks;
  }

 private:
  std::deque<int> _clicks;
};

TEST_F(UiTest, RectanglesHangOnTheirAnchorsAtAnyScreenSize) {
  platform.device.screenSize = {1920, 1440};  // 960 by 720 units
  for (const char* mode : {"Overlay", "Camera"}) {
    SCOPED_TRACE(mode);
    Show(R"({name: Corner, UiRect: {anchor: top-right, at: [-60, -40], size: [100, 60]}},
            {name: Bar, UiRect: {anchor: fill-bottom, pivot: bottom, height: 50, margin: [10, 0, 30, 0]}},
            {name: Page, UiRect: {margin: 20}, children: [{name: Bare, position: [100, 0], UiImage: }]})",
         mode);
    // Two pixels make a unit here. The centre lies at (960 - 60, 720 - 40) = (900, 680), so the
    // lower left corner is (850, 650) units or (1700, 1300) pixels.
    ExpectOnScreen("Corner", {1700, 1300, 200, 120});
    // The margins of 10 and 30 leave 920 of 960 units, which is 1840 pixels.
    ExpectOnScreen("Bar", {20, 0, 1840, 100});
    ExpectOnScreen("Page", {40, 40, 1840, 1360});
    // With no UiRect written it still gets one, 100 units square, centred 100 to the right of its
    // parent's middle.
    ExpectOnScreen("Bare", {1060, 620, 200, 200});
  }
  // A name that is no known anchor is refused instead of falling back to a default.
  EXPECT_THROW(Show("{UiRect: upper-left}"), ContentError);
}

TEST_F(UiTest, TheNodeAndItsAnchoredPositionStayInStep) {
  Show(R"({name: Tray, UiRect: {size: 200}},
          {name: Icon, position: [5, 0], UiRect: {anchor: left, at: [45, 0], size: 20}})");
  Node& icon = *FindNode("Icon");
  Node& tray = *FindNode("Tray");
  // The node's position is added to the anchored one: 5 + 45 = 50. The clone must carry over the
  // sum.
  EXPECT_THAT(Instantiate(icon, &tray).Require<UiRect>().AnchoredPosition(), IsAt(50, 0));

  icon.SetPosition({300, 400, 0});
  // Its anchor is the middle of the canvas's left edge, (0, 360), so the world place (300, 400) is
  // (300, 40) from there.
  EXPECT_THAT(RectOf("Icon").AnchoredPosition(), IsAt(300, 40));
  icon.SetParent(&tray);
  Step();
  EXPECT_THAT(icon.Position(), IsAt(300, 400));
  // Growing from 200 to 400 around its centre moves the tray's left edge 100 to the left. The icon
  // hangs on that edge and goes along, from 300 to 200.
  RectOf("Tray").SetSize({400, 200});
  EXPECT_THAT(icon.Position(), IsAt(200, 400));
}

TEST_F(UiTest, ASizeLeftOutFollowsTheSprite) {
  Show("{name: Natural, UiImage: }, {name: Scaled, UiRect: {height: 60}, UiImage: }");
  for (const auto& image : FindAll<UiImage>()) image->sprite = Sprite::FromTexture(Texture::FromImage(Image({40, 20})));
  // No frame has run since the sprites were set, so the size must be right as soon as it is read.
  EXPECT_THAT(RectOf("Natural").Size(), IsAt(40, 20));
  // The given height of 60 is three times the sprite's 20, and the width follows in proportion: 3
  // * 40 = 120.
  EXPECT_THAT(RectOf("Scaled").Size(), IsAt(120, 60));

  // One stretched by its anchors keeps to them as they come to meet, as in a fill that rises from nothing.
  Show("{name: Rising, UiRect: fill, UiImage: }");
  FindFirst<UiImage>()->sprite = Sprite::FromTexture(Texture::FromImage(Image({40, 20})));
  const Vec2 whole = RectOf("Ui").Size();
  RectOf("Rising").SetAnchorMax({1, 0});
  // Both anchors now lie on the bottom edge. The height must be 0 and not the 20 of the sprite.
  EXPECT_THAT(RectOf("Rising").Size(), IsAt(whole.x, 0));
  RectOf("Rising").SetAnchorMax({1, 0.5f});
  EXPECT_THAT(RectOf("Rising").Size(), IsAt(whole.x, whole.y / 2));
}

TEST_F(UiTest, ATextSizesItsRectangleAndWrapsOnceItHasAWidth) {
  Mount({}, {{"fonts/interface.font", ReadFile("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf")}});
  Show("{name: Line, Text: Раз два три}, {name: Column, UiRect: {width: 80}, Text: Раз два три}");
  EXPECT_GT(RectOf("Line").Size().x, 150);
  // In a width of 80 each of the three words takes its own line, so the height is three times that
  // of the unwrapped text.
  EXPECT_NEAR(RectOf("Column").Size().y, 3 * RectOf("Line").Size().y, 3);
}

TEST_F(UiTest, LayoutsAndFittersPlaceActiveChildren) {
  Show(R"({name: Row, HorizontalLayout: {spacing: 10, padding: 5, align: top}, ContentFitter: , children: [
             {name: A, UiRect: {size: [100, 40]}}, {active: false, UiRect: }, {name: B, UiRect: {size: [50, 80]}}]},
          {UiRect: fill, VerticalLayout: {align: top-left}, children: [{UiRect: }, {name: Second, UiRect: }]},
          {UiRect: {size: [250, 720]}, GridLayout: {cell: 80, spacing: 10, align: top-left},
           children: [{UiRect: }, {UiRect: }, {name: Third, UiRect: }]},
          {name: Fit, AspectFitter: {ratio: 1}}, {name: Cover, AspectFitter: {ratio: 1, mode: CoverParent}},
          {name: Wide, UiRect: {size: [2560, 360]}, ShrinkFitter: }, {name: Small, UiRect: {size: 100}, ShrinkFitter: })");
  // The inactive child takes no room: 5 + 100 + 10 + 50 + 5 = 170 wide, and the tallest child with
  // its padding gives 80 + 10 = 90.
  ExpectOnScreen("Row", {555, 315, 170, 90});
  ExpectOnScreen("A", {560, 360, 100, 40});
  ExpectOnScreen("B", {670, 320, 50, 80});
  ExpectOnScreen("Second", {0, 520, 100, 100});
  // Three cells would need 3 * 80 + 2 * 10 = 260 of the 250 units, so a row holds two and the
  // third cell begins the second row.
  ExpectOnScreen("Third", {515, 550, 80, 80});
  // Covering takes the larger side of the 1280 by 720 canvas and sticks out evenly below and
  // above, while fitting takes the smaller one.
  ExpectOnScreen("Cover", {0, -280, 1280, 1280});
  ExpectOnScreen("Fit", {280, 0, 720, 720});
  ExpectOnScreen("Wide", {0, 270, 1280, 180});
  // The fitter only shrinks: the wide one is halved to 1280, but this one already fits and keeps
  // its size.
  ExpectOnScreen("Small", {590, 310, 100, 100});
  FindNode("Fit")->Require<AspectFitter>().SetRatio(4);
  // At a ratio of 4 the width is the limit, so the height becomes 1280 / 4 = 320, without a frame
  // in between.
  ExpectOnScreen("Fit", {0, 200, 1280, 320});
}

TEST_F(UiTest, AButtonAnswersOnlyWhileNothingCoversOrDisablesIt) {
  // group is put into the button's parent, and cover into a sibling written after it, which
  // therefore lies on top.
  struct Case {
    const char *group, *cover;
    int clicks;
  };
  for (const char* mode : {"Overlay", "Camera", "World"}) {
    // An image with a fully transparent colour still takes the touch, but one that isn't touchable
    // or sits in a group faded to 0 lets it through. A nested canvas blocks unless its sorting
    // order puts it beneath. The clip of size 1 ends at 0.5, and the button's centre at 2 lies
    // outside it.
    for (const Case& test :
         {Case{"", "", 1}, Case{"", "UiImage: {color: '#00000000'}", 0}, Case{"", "UiImage: {touchable: false}", 1},
          Case{"", "UiImage: , CanvasGroup: 0", 1}, Case{"", "UiImage: , Canvas: {sortingOrder: -1}", 1},
          Case{"", "UiImage: , Canvas: ", 0}, Case{"CanvasGroup: {interactable: false},", "", 0},
          Case{"Clip: , UiRect: {size: 1},", "", 0}}) {
      SCOPED_TRACE(fmt::format("{} / {} / {}", mode, test.group, test.cover));
      // Doubled braces come out as single ones, so an empty cover leaves an empty node.
      Show(fmt::format("{{{} children: [{{name: Go, position: [2, 0], Button: , children: [{{UiImage: }}]}}]}}, {{{}}}",
                       test.group, test.cover),
           mode);
      const int& clicks = ClicksOf("Go");
      Tap("Go");
      EXPECT_EQ(clicks, test.clicks);
    }
  }
}

TEST_F(UiTest, TogglesAndSlidersFollowTheFinger) {
  Show(R"({name: Music, Toggle: {whenOn: On, whenOff: Off, onChange: 'Hint:SetActive(false)'},
           children: [{name: On}, {name: Off}]},
          {name: Hint},
          {name: Volume, UiRect: {at: [0, -200], size: [400, 40]}, Slider: {handle: Knob}, children: [{name: Knob, UiImage: }]})");
  // FindNode passes over inactive nodes, so this says that the toggle starts out on and hides its
  // other child.
  EXPECT_FALSE(FindNode("Off"));
  Tap("Music");
  EXPECT_FALSE(FindFirst<Toggle>()->IsOn() || FindNode("On") || FindNode("Hint"));
  EXPECT_TRUE(FindNode("Off"));

  Slide({450, 160}, {740, 400});
  // The slider spans x 440 to 840, so a finger at 740 gives 300 / 400. It has left the bar upward
  // by then, which must not end the drag.
  EXPECT_FLOAT_EQ(FindFirst<Slider>()->GetValue(), 0.75f);
  EXPECT_THAT(ScreenCenterOf(*FindNode("Knob")), IsAt(740, 160));
}

TEST_F(UiTest, AScrollViewTakesTheTouchOverCoastsAndComesToRestWithinItsContent) {
  Show(R"({UiRect: {size: [400, 200]}, ScrollView: {content: Strip, scrollbar: Bar}, children: [
             {name: Strip, UiRect: {anchor: fill-left, pivot: left, width: 2000},
              children: [{name: Icon, UiRect: {anchor: left, at: [300, 0]}, Button: }]}]},
          {name: Bar, UiRect: bottom, Scrollbar: })");
  const int& clicks = ClicksOf("Icon");
  const auto offset = [] { return RectOf("Strip").AnchoredPosition(); };
  // The finger comes down on the icon's centre, 440 + 300 = 740, so the view has to take the touch
  // away from the button. The 20 pixels upward are ignored, as the content is no taller than the
  // view.
  Slide({740, 360}, {540, 380}, 5);
  EXPECT_THAT(offset(), IsAt(-200, 0));
  Release({540, 380});
  Wait(4);
  EXPECT_EQ(clicks, 0);
  // The drag gave only 200, so the rest is from coasting after the release.
  EXPECT_LT(offset().x, -500);
  // The strip is 2000 wide in a view of 400, which leaves 1600 to scroll.
  EXPECT_NEAR(FindFirst<Scrollbar>()->GetValue(), offset().x / -1600, 0.001);

  FindFirst<Scrollbar>()->SetValue(1);
  EXPECT_THAT(offset(), IsAt(-1600, 0));
  Slide({740, 360}, {540, 360});
  // Past the end the content lags behind the finger: a drag of 200 moves it by 20 to 150. After
  // the release it springs back to the end.
  EXPECT_THAT(offset().x, ::testing::AllOf(::testing::Lt(-1620), ::testing::Gt(-1750)));
  Release({540, 360});
  Wait(2);
  EXPECT_THAT(offset(), IsAt(-1600, 0));
}

TEST_F(UiTest, FillsClipsFadesAndPressesShowOnScreen) {
  Show(R"({position: [-400, 0], UiImage: {fill: FromTop, fillAmount: 0.25}},
          {position: [-200, 0], UiImage: {fill: Clockwise, fillAmount: 0.3}},
          {Clip: , children: [{position: [80, 0], UiImage: }]},
          {position: [200, 0], CanvasGroup: 0.5, children: [{CanvasGroup: 0.5, UiImage: }]},
          {name: Go, position: [400, 0], Button: , children: [{UiImage: }]})");
  // The button spans x 990 to 1090, so the finger is 3 pixels from its right edge.
  Press({1087, 360});
  Wait(1);
  Image screen = Use<Graphics>().Capture();
  // The first image shows only its top quarter, y 385 to 410. The second is swept from the top by
  // 0.3 * 360 = 108 degrees, which just takes in (485, 355) at about 96. The clip ends at x 690,
  // between 680 and 700. Two groups of 0.5 give 255 * 0.25, about 64. The pressed button has
  // shrunk, so 1087 is outside its drawn edge while 1080 is still inside.
  for (const auto& [x, y, red] : std::vector<std::array<int, 3>>{{240, 400, 255},
                                                                 {240, 370, 0},  //
                                                                 {485, 405, 255},
                                                                 {485, 355, 255},
                                                                 {445, 320, 0},  //
                                                                 {400, 400, 0},
                                                                 {680, 360, 255},
                                                                 {700, 360, 0},
                                                                 {840, 360, 64},
                                                                 {1080, 360, 255},
                                                                 {1087, 360, 0}}) {
    EXPECT_NEAR(screen.At(x, y).r, red, 1) << x << ", " << y;
  }

  const int& clicks = ClicksOf("Go");
  Release({1087, 360});  // the squeeze must not pull the button from under the finger
  Wait(2);
  EXPECT_EQ(clicks, 1);
  // Released, the button is back at its full size.
  EXPECT_EQ(Use<Graphics>().Capture().At(1089, 360).r, 255);
}

}  // namespace
}  // namespace engine
