// The atlas's components that work without its scene.
#include "atlas/map/view_nudge.h"
#include "atlas/minigames/photo_loader.h"
#include "atlas/module.h"
#include "atlas/startup/shaders.h"
#include "atlas/startup/ui.h"
#include "engine/core/type.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace Atlas {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class AtlasComponentsTest : public testing_support::EngineTest {
 protected:
  AtlasComponentsTest() { RegisterTypes(TypeRegistry::Instance()); }
};

TEST_F(AtlasComponentsTest, AMissingOrDamagedArchiveLeavesTheGalleryEmpty) {
  Mount({}, {{"Bad.zip", Bytes(100, 7)}});
  OpenScene("[{name: A, PhotoLoader: None.zip}, {name: B, PhotoLoader: Bad.zip}, {name: C, PhotoLoader: Bad.zip}]");
  Step(5);
  EXPECT_FALSE(PhotoLoader::GetImage("Gallery/Wolf/1.jpg"));
  // The third loader has found the second one's worker busy, and started none.
  EXPECT_THAT(problems, ElementsAre("No archive present.", StartsWith("The gallery's archive is damaged"),
                                    "Failed to find the zip stream."));
}

TEST_F(AtlasComponentsTest, TheBanksWarnOfWhatTheyLack) {
  UI::TryPlayFX("ui", "Back");
  UI::Show(UI::MainUI, true);
  OpenScene("[{name: Game, StaticLoaderUI: {Audios: [{name: ui}]}}]");
  UI::TryPlayFX("sea", "Back", true);
  UI::TryPlayFX("ui", "Back");
  UI::TryPlayFX("ui", "Quiet", true);
  UI::Show(UI::FootstepsButton, true);
  EXPECT_THAT(problems, ElementsAre("SfxBank is null.", "Array is null.", "Bad category: sea.", "Bad SFX name: Back.",
                                    "Object is null."));
}

TEST_F(AtlasComponentsTest, OnlyTheStartUpgradesTheTransparentShader) {
  OpenScene(R"(
    - {name: A, Starts: , SpriteRenderer: {material: {shader: Unlit/Transparent}}}
    - {name: B, PreFreshAll: , SpriteRenderer: {material: {shader: Unlit/Transparent}}}
    - {name: C, PreFreshAll: , SpriteRenderer: {material: {shader: {fragment: "vec4 Shade() { return color; }"}}}})");
  Step();
  EXPECT_EQ(MaterialOf(FindNode("A")->Require<Renderer>()).shader->name, "Unlit/TransparentX");
  EXPECT_EQ(MaterialOf(FindNode("B")->Require<Renderer>()).shader->name, "Unlit/Transparent");
  EXPECT_THAT(problems, ElementsAre(StartsWith("unable to refresh shader: ")));
}

TEST_F(AtlasComponentsTest, ControlsMakeWayForTheNotchOnThatOneScreen) {
  for (const auto& [height, shift] : {std::pair{2436, 100.f}, {2435, 0.f}}) {
    platform.device.screenSize = {1125, height};
    OpenScene("[{name: A, Atlas.iPhoneSucks: {ShiftedElementsToLeft: A, ShiftedElementsToRight: B}}, {name: B}]");
    Step();
    EXPECT_EQ(FindNode("A")->Position().x, -shift);
    EXPECT_EQ(FindNode("B")->Position().x, shift);
  }
}

TEST_F(AtlasComponentsTest, AnAnimalWhoseAnchorNoViewCanCentreIsRefused) {
  // The map is 96 by 62, and the closest view on the widest screen is 31.1 by 14 units; the anchor stands 2 above.
  for (const auto& [at, refused] :
       {std::pair{"[32.4, -26]", false}, {"[-32.5, 0]", true}, {"[0, 22.1]", true}, {"[0, -26.1]", true}}) {
    const std::string scene = fmt::format(R"(
      - {{name: Camera, tag: MainCamera, Camera: {{orthographicSize: 7}}, CameraController: {{Map: Map}}}}
      - {{name: Map, RectCollider: {{size: [96, 62]}}}}
      - name: Animals
        StarterAtlasRoutine: {{_animals: [{{name: Otter, audios: ["", "", "", "", "", "", ""]}}]}}
        children: [{{name: Otter, position: {}, children: [{{name: Anchor, position: [0, 2]}}]}}])",
                                          at);
    if (refused) {
      EXPECT_THAT([&] { OpenScene(scene); },
                  testing::ThrowsMessage<ContentError>(testing::HasSubstr("Otter: the view cannot centre its anchor")))
          << at;
    } else {
      EXPECT_NO_THROW(OpenScene(scene)) << at;
    }
  }
}

// A round button of side 2 at the view's centre, whose disc reaches 0.94 from it, and small faces beside it.
TEST(AtlasViewNudgeTest, MovesTheViewTheLeastThatUncoversTheMostFacesWithinReachAndTheMap) {
  const Rect button = Rect::Around(Vec2(0), Vec2(2));
  const Rect right = Rect::Around(Vec2(0.5f, 0), Vec2(0.2f));
  const Rect left = Rect::Around(Vec2(-0.6f, 0), Vec2(0.2f));
  const Rect far = Rect::Around(Vec2(5, 0), Vec2(0.2f));
  const Rect map = Rect::Around(Vec2(0), Vec2(20));
  struct Case {
    std::vector<Rect> faces;
    Rect room;
    float reach;
    Vec2 move;
  };
  for (const auto& [faces, room, reach, move] : std::vector<Case>{
           {{far}, map, 2.5f, Vec2(0)},           // nothing to uncover
           {{right}, map, 2.5f, Vec2(-0.6f, 0)},  // the short way, and not past the face
           {{right}, Rect::Between(Vec2(0, -10), Vec2(10)), 2.5f, Vec2(0, -1.05f)},  // the map's edge is at the left
           {{right}, map, 0.5f, Vec2(0)},                                            // out of reach
           {{right, left}, map, 0.7f, Vec2(0.5f, 0)},    // of two that cannot both be uncovered, the nearer
           {{right, left}, map, 2.5f, Vec2(0, -1.05f)},  // both, by going down
       }) {
    const Vec2 found = ViewNudge::Uncovering(faces, std::vector{button}, room, reach);
    EXPECT_NEAR(found.x, move.x, 1e-4f) << faces.size() << " faces within " << reach;
    EXPECT_NEAR(found.y, move.y, 1e-4f) << faces.size() << " faces within " << reach;
  }
}

}  // namespace
}  // namespace Atlas
