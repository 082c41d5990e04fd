#include <ranges>

#include "engine/platform/graphics_context.h"
#include "engine/render/immediate.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "render_test.h"

namespace engine {
namespace {

using Drawing = RenderTest;

// A hill, opaque below its rim and clear above, so that it is drawn as patches of both kinds.
Image Hill() {
  Image hill({500, 220});
  for (int x = 0; x < hill.Width(); ++x) {
    const int top = 140 + static_cast<int>(60 * std::sin(static_cast<float>(x) / 50));
    for (int y = 0; y < top; ++y) hill.At(x, y) = {uint8_t(x / 2), uint8_t(y), 90, uint8_t(y < top - 6 ? 255 : 120)};
  }
  return hill;
}

// The scene as the main camera draws it alone, without the screen's savings.
Image PlainDrawing(IVec2 size) {
  Camera& camera = *Camera::Main();
  camera.target = std::make_shared<RenderTexture>(size);
  camera.Render();
  return std::exchange(camera.target, nullptr)->Read();
}

size_t WrongPixels(const Image& screen, const Image& plain) {
  return std::ranges::count_if(std::views::iota(size_t{0}, plain.Pixels().size()),
                               [&](size_t i) { return Distance(plain.Pixels()[i], screen.Pixels()[i]) > 3; });
}

// A window that notes what it is asked to show.
struct NotedSurface : Surface {
  IVec2 PixelSize() const override { return size; }
  bool IsStale() const override { return stale; }
  void Present() override {
    ++wholes;
    stale = false;
  }
  bool PresentsParts() const override { return true; }
  void Present(std::span<const PixelRect> shown) override { parts.emplace_back(shown.begin(), shown.end()); }
  Pace CurrentPace() const override { return pace; }

  IVec2 size{640, 360};
  bool stale = true;
  Pace pace = Pace::Busy;
  int wholes = 0;
  std::vector<std::vector<PixelRect>> parts;  // for each partial present
};

TEST_F(Drawing, SpritesArePlacedTintedFlippedSlicedAndTiled) {
  Image frame({30, 30}, kRed);
  frame.Paste(Image({20, 20}, kGreen), {5, 5});
  AddSprite("frame", frame, {8, 8, 8, 8});
  Show(R"(
- {position: [20, 20], SpriteRenderer: marked}
- {position: [60, 20], SpriteRenderer: {sprite: marked, flipX: true}}
- {position: [100, 20], rotation: 90, SpriteRenderer: marked}
- {position: [140, 20], SpriteRenderer: {sprite: white, color: '#00ff0080'}}
- {position: [100, 200], SpriteRenderer: {sprite: frame, mode: Sliced, size: [200, 100]}}
- {position: [325, 20], SpriteRenderer: {sprite: marked, mode: Tiled, size: [50, 0]}}
- {position: [400, 20], active: false, SpriteRenderer: white}
- {position: [440, 20, -11], SpriteRenderer: white})");
  const Image screen = Screen();
  const std::pair<IVec2, Pixel> cases[] = {{{10, 10}, kRed},
                                           {{29, 10}, kGreen},
                                           {{10, 29}, kBlue},
                                           {{9, 10}, kBlack},
                                           {{55, 15}, kGreen},
                                           {{105, 15}, kRed},
                                           {{140, 20}, {0, 128, 0, 255}},
                                           {{4, 200}, kRed},
                                           {{5, 200}, kGreen},
                                           {{194, 244}, kGreen},
                                           {{195, 245}, kRed},
                                           {{325, 15}, kRed},
                                           {{335, 15}, kGreen},
                                           {{347, 15}, kRed},
                                           {{352, 15}, kBlack},
                                           {{400, 20}, kBlack},
                                           {{440, 20}, kBlack}};
  for (const auto& [at, pixel] : cases) EXPECT_THAT(screen.At(at.x, at.y), IsAbout(pixel)) << at.x << ", " << at.y;
}

TEST_F(Drawing, OrderIsLayerThenOrderThenDistanceThenScene) {
  // In each, the red square must come out on top.
  const char* cases[] = {
      "[{SpriteRenderer: {RED, sortingLayer: Foreground}}, {SpriteRenderer: {BLUE, sortingOrder: 9}}]",
      "[{position: [0, 0, 5], SpriteRenderer: {RED, sortingOrder: 1}}, {SpriteRenderer: {BLUE}}]",
      "[{SpriteRenderer: {RED}}, {position: [0, 0, 1], SpriteRenderer: {BLUE}}]",
      "[{SpriteRenderer: {BLUE}}, {SpriteRenderer: {RED}}]",
      "[{SpriteRenderer: {RED, sortingOrder: 1}}, {SortingGroup: , SpriteRenderer: {BLUE, sortingOrder: 9}}]",
      "[{SortingGroup: , SpriteRenderer: {RED, sortingOrder: 1}, children: [{SpriteRenderer: {BLUE}}]}]",
      "[{SortingGroup: , children: [{SpriteRenderer: {RED, sortingOrder: 2, outsideGroups: true}}]}, "
      "{SpriteRenderer: {BLUE, sortingOrder: 1}}]",
      "[{SortingGroup: , children: [{SortingGroup: {sortingOrder: 2, outsideGroups: true}, SpriteRenderer: {RED}}]}, "
      "{SpriteRenderer: {BLUE, sortingOrder: 1}}]"};
  for (std::string nodes : cases) {
    nodes.replace(nodes.find("RED"), 3, "sprite: white, color: '#f00'");
    nodes.replace(nodes.find("BLUE"), 4, "sprite: white, color: '#00f'");
    Show("- {position: [20, 20], children: " + nodes + "}");
    EXPECT_EQ(Screen().At(20, 20), kRed) << nodes;
  }
}

TEST_F(Drawing, CamerasDrawByDepthIntoTheirViewportsWhatTheirMasksAllow) {
  Show(R"(
- {position: [0, 0, -10], Camera: {depth: 2, viewport: [0.5, 0, 0.5, 1], orthographicSize: 180, clear: Nothing, cullingMask: Top}}
- {position: [0, 0, -10], Camera: {depth: 1, viewport: [0.5, 0, 0.5, 1], background: '#00f', cullingMask: []}}
- {layer: Top, SpriteRenderer: white}
- {position: [40, 0], SpriteRenderer: white})");
  const Image screen = Screen();
  EXPECT_EQ(screen.At(480, 180), kWhite);
  EXPECT_EQ(screen.At(520, 180), kBlue);
  EXPECT_EQ(screen.At(319, 180), kBlack);
}

TEST_F(Drawing, ACameraFindsAPointWhereItDrawsIt) {
  for (const char* lens : {"orthographicSize: 100", "orthographic: false, fieldOfView: 50"}) {
    Show(fmt::format(R"(
- {{name: Eye, tag: MainCamera, position: [5, 30, -200], rotation: [10, -8, 20], Camera: {{depth: 1, viewport: [0.2, 0.1, 0.7, 0.8], {}}}}}
- {{position: [40, 10, 30], scale: 0.3, SpriteRenderer: white}})",
                     lens));
    const Camera& camera = *Camera::Main();
    ASSERT_EQ(camera.Name(), "Eye");
    const Vec3 world(40, 10, 30);
    const Vec3 point = camera.WorldToScreen(world);
    EXPECT_EQ(Screen().At(static_cast<int>(point.x), static_cast<int>(point.y)), kWhite) << lens;
    EXPECT_LT(glm::distance(camera.ScreenToWorld(point), world), 0.01f) << lens;
    EXPECT_LT(glm::distance(camera.ScreenToPlane(point, world.z), world), 0.01f) << lens;
  }
}

TEST_F(Drawing, MaterialsRunContentShadersAndCanBeOwned) {
  // The device keeps what it compiled, failures too, as long as the process lives, and reports a failure once: so
  // each run breaks a shader of its own.
  static int runs = 0;
  Mount({{"swap.material", R"(
shader: {fragment: 'uniform sampler2D _Other; uniform float _Shift; vec4 Shade() { return texture(_Other, uv + _Shift) * color; }'}
textures: {_Other: marked}
repeat: true)"}},
        files);
  OpenScene(kCamera + fmt::format(R"(
- {{name: A, position: [20, 20], scale: 20, MeshRenderer: {{material: swap}}}}
- {{name: B, position: [60, 20], scale: 20, MeshRenderer: {{material: swap}}}}
- {{position: [100, 20], SpriteRenderer: {{sprite: marked, material: {{shader: Silhouette, colors: {{_Color: '#0f0'}}}}}}}}
- {{position: [140, 20], SpriteRenderer: {{sprite: marked, material: {{shader: {{fragment: 'vec4 Shade() {{ oops{} }}'}}}}}}}})",
                                  ++runs));
  EXPECT_EQ(Screen().At(55, 15), kRed);
  FindNode("B")->Require<Renderer>().OwnMaterial().SetNumber("_Shift", 1.5f);
  const Image screen = Screen();
  EXPECT_EQ(screen.At(15, 15), kRed);
  EXPECT_EQ(screen.At(55, 15), kBlue);
  EXPECT_EQ(screen.At(95, 25), kGreen);
  EXPECT_EQ(screen.At(135, 15), kRed);
  EXPECT_THAT(problems, ::testing::ElementsAre(::testing::HasSubstr("does not compile")));
}

TEST_F(Drawing, BadContentIsRefused) {
  for (const char* node : {"SpriteRenderer: missing", "SpriteRenderer: {sortingLayer: Nowhere}",
                           "MeshRenderer: {material: {shader: Unknown}}",
                           "MeshRenderer: {mesh: {triangles: [0, 1, 9]}}", "ParticleSystem: {rate: 5}"}) {
    EXPECT_THROW(Show(fmt::format("- {{{}}}", node)), ContentError) << node;
  }
}

TEST_F(Drawing, AFrameThatLooksTheSameIsNotDrawn) {
  Show(R"(
- {name: Seen, position: [20, 20], SpriteRenderer: white}
- {name: Unseen, position: [-500, 20], SpriteRenderer: white})");
  Graphics& graphics = Use<Graphics>();
  graphics.DrawOffscreen();
  Step(3);
  FindNode("Unseen")->SetPosition({-400, 0, 0});
  Step();
  EXPECT_EQ(graphics.FramesDrawn(), 1);

  FindNode("Seen")->Require<SpriteRenderer>().sprite->texture->Write(Image({28, 28}, kRed));
  Step(2);
  EXPECT_EQ(graphics.FramesDrawn(), 2);
  EXPECT_EQ(Screen().At(20, 20), kRed);
}

TEST_F(Drawing, AStillFrameIsNotPresentedAndAChangedOneOnlyWhereItChanged) {
  Show("- {name: Dot, position: [20, 20], SpriteRenderer: white}");
  NotedSurface window;
  Use<Graphics>().ShowOn(window);
  Step(4);
  EXPECT_EQ(window.wholes, 1);
  EXPECT_THAT(window.parts, ::testing::IsEmpty());

  FindNode("Dot")->SetPosition({300, 200, 0});
  Step(3);
  ASSERT_EQ(window.parts.size(), 1u);
  const auto covers = [&](IVec2 pixel) {
    return std::ranges::any_of(window.parts[0], [&](const PixelRect& part) {
      return part.Within({pixel.x, pixel.y, 1, 1}) == PixelRect{pixel.x, pixel.y, 1, 1};
    });
  };
  EXPECT_TRUE(covers({15, 15}));    // where it was
  EXPECT_TRUE(covers({305, 205}));  // and where it is
  EXPECT_FALSE(covers({500, 100}));

  // A window that lost its picture, or shows it scaled, gets the whole.
  window.stale = true;
  Step();
  window.size = {1280, 720};
  FindNode("Dot")->SetPosition({100, 100, 0});
  Step();
  EXPECT_EQ(window.wholes, 3);
  EXPECT_EQ(window.parts.size(), 1u);
}

// A window that shows from memory of its own, as a window system does: first all of it must be written, then only
// the parts asked for. Beyond those parts it holds what was there before, here a mark.
struct MemorySurface : NotedSurface {
  std::optional<WindowMemory> MemoryFor(std::span<const PixelRect> asked) override {
    std::vector<PixelRect> wanted(asked.begin(), asked.end());
    if (memory.empty()) {
      memory.assign(static_cast<size_t>(size.x) * size.y * 4, 0);
      wanted = {PixelRect::Of(size)};
    } else {
      std::ranges::fill(memory, kMark);
    }
    return WindowMemory{.pixels = memory.data(), .rowLength = size.x, .parts = wanted};
  }
  // The pixel at x, y from the bottom left, as the picture's pixels are given.
  Pixel At(int x, int y) const {
    const uint8_t* pixel = &memory[(static_cast<size_t>(size.y - 1 - y) * size.x + x) * 4];
    return {pixel[2], pixel[1], pixel[0], 255};
  }

  static constexpr uint8_t kMark = 0x55;
  std::vector<uint8_t> memory;
};

TEST_F(Drawing, AWindowThatShowsFromMemoryGetsThePictureRowsFromTheTopAndOnlyWhatItAsks) {
  Show(R"(
- {name: Dot, position: [20, 20], SpriteRenderer: marked}
- {position: [600, 330], SpriteRenderer: white})");
  MemorySurface window;
  // Taller than the picture, which it shows between black bars.
  window.size = {640, 400};
  Use<Graphics>().ShowOn(window);
  Step();
  FindNode("Dot")->SetPosition({300, 200, 0});
  Step();
  ASSERT_EQ(window.parts.size(), 1u);
  Image screen = Screen();
  for (const IVec2 at : {IVec2{295, 195}, {305, 195}, {300, 205}, {600, 330}, {15, 15}, {100, 300}}) {
    EXPECT_THAT(window.At(at.x, at.y + 20), IsAbout(screen.At(at.x, at.y))) << at.x << ", " << at.y;
  }
  EXPECT_THAT(window.At(300, 10), IsAbout(kBlack));
  EXPECT_THAT(window.At(300, 390), IsAbout(kBlack));

  FindNode("Dot")->SetPosition({100, 100, 0});
  Step();
  ASSERT_EQ(window.parts.size(), 2u);
  screen = Screen();
  EXPECT_THAT(window.At(95, 115), IsAbout(kRed));
  EXPECT_THAT(window.At(105, 125), IsAbout(kBlue));
  EXPECT_THAT(window.At(300, 220), IsAbout(screen.At(300, 200)));  // where it was
  const Pixel mark{MemorySurface::kMark, MemorySurface::kMark, MemorySurface::kMark, 255};
  EXPECT_EQ(window.At(600, 350), mark);
}

// On a quiet screen, what moved too little to be seen stays where it was drawn, until it has moved further from there
// or looks different; under a finger everything is drawn where it is.
TEST_F(Drawing, AQuietScreenHoldsWhatMovedTooLittleToSee) {
  std::string crowd;
  for (int i = 0; i < 60; ++i) crowd += fmt::format("{{position: [{}, 300], SpriteRenderer: white}}, ", i * 10);
  Show(
      fmt::format("- {{name: Dot, position: [20.5, 20.5], SpriteRenderer: white}}\n"
                  "- {{name: Crowd, position: [-2000, 0], children: [{}]}}",
                  crowd));
  NotedSurface window;
  window.pace = Pace::Scenery;
  Graphics& graphics = Use<Graphics>();
  graphics.ShowOn(window);
  Step(2);
  Node& dot = *FindNode("Dot");
  const auto drawnAfterMovingTo = [&](float x) {
    const int64_t before = graphics.FramesDrawn();
    dot.SetPosition({x, 20.5f, 0});
    Step();
    return graphics.FramesDrawn() > before;
  };
  EXPECT_FALSE(drawnAfterMovingTo(20.8f));
  EXPECT_FALSE(drawnAfterMovingTo(20.95f));
  EXPECT_TRUE(drawnAfterMovingTo(21.1f));  // 0.6 from where it was drawn
  dot.Require<SpriteRenderer>().color = {1, 1, 1, 0.9f};
  EXPECT_TRUE(drawnAfterMovingTo(21.2f));
  // Shapes that were not there when it was last drawn are drawn.
  FindNode("Crowd")->SetPosition({0, 0, 0});
  EXPECT_TRUE(drawnAfterMovingTo(21.2f));
  EXPECT_EQ(Screen().At(595, 305), kWhite);
  // Between the scenery's steps, what moves slowly waits for the next one; what walks is drawn once it has gone 2 px,
  // and how far it went is told, as that sets the rate of those frames.
  window.pace = Pace::Between;
  EXPECT_FALSE(drawnAfterMovingTo(22.9f));
  EXPECT_EQ(graphics.Motion(), 0);
  EXPECT_TRUE(drawnAfterMovingTo(23.4f));
  EXPECT_NEAR(graphics.Motion(), 2.2f, 0.01f);
  EXPECT_FALSE(drawnAfterMovingTo(24.f));
  dot.SetLocalScale({1.3f, 1.3f, 1});  // a swell in place, as far at its corners
  EXPECT_TRUE(drawnAfterMovingTo(23.4f));
  EXPECT_NEAR(graphics.Motion(), 0, 0.01f);
  window.pace = Pace::Scenery;
  EXPECT_TRUE(drawnAfterMovingTo(24.f));
  window.pace = Pace::Busy;
  EXPECT_TRUE(drawnAfterMovingTo(21.3f));
}

// A sprite's patches are held or drawn anew together: where a slow breath has moved its edges far enough, no seam
// opens between them and the patches near its middle.
TEST_F(Drawing, AQuietScreenHoldsASpriteWhole) {
  AddSprite("hill", Hill());
  Show("- {name: Hill, position: [320, 180], SpriteRenderer: hill}");
  ASSERT_GT(Load<Sprite>("hill")->patches.size(), 4u);
  NotedSurface window;
  window.pace = Pace::Scenery;
  Use<Graphics>().ShowOn(window);
  Step(2);
  FindNode("Hill")->SetLocalScale({1.003f, 1.003f, 1});
  Step();
  const Image screen = Screen();
  EXPECT_LE(WrongPixels(screen, PlainDrawing(screen.Size())), 4);
}

// Guards every saving at once: patches, upright and turned, hidden tiles, unchanged tiles, quads cut to them, and the
// kept lowest layers of tiles in which something moves, with a still shape that lies both over a moving one and under
// one, and a small turned sprite whose cells are joined. The screen turns quiet and busy again, so that the kept layers
// are taken up, let go and taken up anew, and between the scenery's steps the kept layers are used and none are kept.
// Then it stays quiet, while a shape in the kept layers holds still at every other step, and the lowest one changes.
TEST_F(Drawing, TheScreenEqualsAPlainDrawingOfTheSameScene) {
  AddSprite("hill", Hill());
  Show(R"(
- {name: Far, position: [300, 190], scale: [1.3, 1.1], SpriteRenderer: hill}
- {name: Bird, position: [100, 120], scale: 3, SpriteRenderer: {sprite: marked, color: '#ffffff90'}}
- {name: Near, position: [380, 60], SpriteRenderer: {sprite: hill, flipX: true}}
- {name: Kite, position: [250, 150], rotation: 30, scale: 5, SpriteRenderer: {sprite: marked, color: '#ffffff80'}}
- {name: Veil, position: [200, 200], scale: 9, SpriteRenderer: {sprite: white, color: '#ff000040'}}
- {name: Small, position: [540, 300], rotation: 20, scale: 0.4, SpriteRenderer: hill})");
  const auto sprite = Load<Sprite>("hill");
  ASSERT_TRUE(std::ranges::any_of(sprite->patches, &Sprite::Patch::opaque));
  Node& veil = *FindNode("Veil");
  NotedSurface window;
  Use<Graphics>().ShowOn(window);

  for (int frame = 0; frame < 18; ++frame) {
    window.pace = frame >= 12 || frame % 6 < 2 ? Pace::Scenery : frame % 6 < 4 ? Pace::Between : Pace::Busy;
    const auto time = static_cast<float>(frame);
    FindNode("Bird")->SetPosition({100 + time * 37.3f, 120 + time * 9, 0});
    FindNode("Bird")->SetLocalAngle(time * 20);
    veil.SetActive(frame % 5 < 3);
    if (frame == 16) FindNode("Far")->Require<SpriteRenderer>().color = {0.8f, 1, 1, 1};
    if (frame % 4 == 3 || (frame > 12 && frame % 2 == 1)) {
      FindNode("Near")->SetPosition({380 - time * 11.3f, 60.2f, 0});
      FindNode("Near")->SetLocalAngle(time * 3);
    }
    const Image screen = Screen();
    const auto patches = std::exchange(sprite->patches, {});
    const Image plain = PlainDrawing(screen.Size());
    sprite->patches = patches;
    // A turned sprite's edge may take or leave a pixel whose centre lies right on it.
    ASSERT_LE(WrongPixels(screen, plain), 4) << "frame " << frame;
  }
}

TEST_F(Drawing, ImmediateShapesLastTheirTime) {
  Show("");
  Use<Immediate>().Line({0, 10.5f, 0}, {100, 10.5f, 0}, {.color = {1, 0, 0, 1}, .seconds = 0.5f});
  Use<Immediate>().Triangle({0, 20, 0}, {50, 20, 0}, {0, 70, 0}, {.inPixels = true});
  EXPECT_EQ(Screen().At(10, 30), kWhite);
  Step();
  EXPECT_EQ(Screen().At(10, 30), kBlack);
  EXPECT_EQ(Screen().At(50, 10), kRed);
  Wait(0.5f);
  EXPECT_EQ(Screen().At(50, 10), kBlack);
}

}  // namespace
}  // namespace engine
