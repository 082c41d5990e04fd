// The systems and story blocks that are there for new scenes, and that no shipped one relies on.
#include "engine/render/render_texture.h"
#include "engine/skeleton/skeleton_animation.h"
#include "painting/free_painting/stamp.h"
#include "painting/painting_test.h"
#include "painting/screens/shadow_quality_button.h"
#include "painting/story_engine/color_analysis.h"
#include "painting/story_engine/skeleton_utils.h"
#include "painting/story_engine/story_utility.h"
#include "painting/systems/edge_detector_utility.h"
#include "painting/systems/frame_systems.h"
#include "painting/systems/plane_geometry.h"
#include "painting/systems/sprite_geometry.h"
#include "painting/systems/stamp_systems.h"
#include "painting/systems/texture_file_systems.h"
#include "painting/systems/touch_systems.h"
#include "support/yaml.h"

namespace Tintwork {
namespace {

using testing::ElementsAre;
using SpareTools = PaintingTest;

constexpr Pixel kRed{200, 0, 0, 255}, kBlue{0, 0, 200, 255};

TEST_F(SpareTools, AStampIsPlacedOnceThenDraggedPinchedAndTurned) {
  OpenMenu();
  Destroy(FindNode("MenuUi"));
  Destroy(FindNode("Line"));
  // Loaded additively, so the scene brings its own lens and stamp template while the app's scene
  // stays open.
  Use<Scenes>().Open("Stamps", testing_support::Yaml(R"(
nodes:
  - {name: Lens, position: [0, 0, -10], Camera: {enabled: false, orthographicSize: 3.6}}
  - {name: Kind, RectCollider: [1, 1], Stamp: {_renderedObject: .}}
)"),
                     nullptr, LoadMode::Additive);
  Pools& pools = Pools::sharedInstance();
  pools.uI.Set<AvailableStampsComponent>(std::vector{StampDesc{.StampTemplate = FindNode("Kind")}})
      .Add<CameraComponent>(FindNode("Lens")->Require<Camera>());
  // Selects the first entry of the stamps set above, which is the node Kind.
  pools.uI.Set<CurrentStampIndex>(0);
  // ListRunner executes these systems on its update, so session steps drive them like those of a
  // real scene. Initialize comes after the last system has been added.
  Node::Create("Root")
      .Add<ListRunner>()
      .list.Add<TouchHandlerSystem>(pools)
      .Add<StampControlSystem>(pools)
      .Add<CreateStampSystem>(pools)
      .Add<DragStampSystem>(pools)
      .Add<TickSystem>(pools)
      .Initialize();

  // 100 pixels make one unit, with (640, 360) at the origin. The first drag places the stamp at
  // (1, 0) and takes it to (2, 0). The second starts away from the stamp and still moves it, up by
  // one, to (2, 1).
  session->Drag({740, 360}, {840, 360});
  session->Drag({340, 160}, {340, 260});
  session->Press({640, 360});
  session->Press({740, 360}, 1);
  // The second finger goes from the right of the first to above it, which turns the stamp by 90
  // degrees. The distance grows from 100 to 300 pixels, yet the scale is expected to reach 1.1,
  // not 3. The position must hold throughout.
  session->Move({640, 660}, 1);
  const Node& stamp = pools.painting.Get<StampInstanceComponent>().Stamp->GetNode();
  EXPECT_LT(glm::distance(stamp.Position(), Vec3(2, 1, 0)), 0.1f);
  EXPECT_NEAR(stamp.LocalAngle(), 90, 0.01f);
  EXPECT_NEAR(stamp.LocalScale().x, 1.1f, 0.001f);
}

TEST_F(SpareTools, ASavedTextureIsRestoredAndAMissingOneIsLogged) {
  OpenMenu();
  Pools& pools = Pools::sharedInstance();
  Systems list("Files");
  // Saving goes before restoring, because both entities named "body" are handled in the same pass
  // and the second needs the file that the first writes.
  list.Add<SaveTexturesSystem>(pools).Add<RestoreTextureSystem>(pools);
  const auto named = [&](const char* file) -> Entity& {
    return pools.painting.CreateEntity().Add<SavePathNameComponent>(file);
  };
  const Image picture({4, 2}, kRed);
  Entity& saved = named("body").Add<TextureComponent>(Texture::FromImage(picture)).Set<SaveComponent>();
  Entity& restored = named("body").Set<RestoreFromFileComponent>();
  Entity& missing = named("tail").Set<RestoreFromFileComponent>();
  list.Execute();

  EXPECT_TRUE(std::filesystem::exists(File("body.png")));
  EXPECT_EQ(restored.Get<TextureComponent>().Texture->Read(), picture);
  EXPECT_TRUE(session->Printed("log warning Can't find file for restore " + File("tail.png").string()));
  // The requests are taken off once handled, even the one that failed, so a missing file is not
  // looked for again on the next pass.
  EXPECT_FALSE(saved.Has<SaveComponent>() || missing.Has<RestoreFromFileComponent>() ||
               missing.Has<TextureComponent>());
}

TEST_F(SpareTools, WaitsEndWithTheirAnimationAndLeaveNothingWhenCancelled) {
  OpenMenu();
  SkeletonAnimation& hero = *FindFirst<SkeletonAnimation>();
  // Empties the track, so that the idle whose end is awaited cannot be the one that was already
  // playing.
  hero.Tracks().Clear(0);
  ScopedTask wait = Start(hero, StoryUtility::WaitSkeletonAnimationCompletion(hero, "idle"));
  // Two steps are far too few for the animation to finish, so a wait that returned at once would
  // show up here.
  session->Step(2);
  EXPECT_FALSE(session->Printed("log info Completed"));
  session->WaitUntil("its end", [&] { return session->Printed("log info Completed: idle idle"); });

  Entity& character = Pools::sharedInstance().painting.CreateEntity();
  wait = Start(hero, StoryUtility::WaitForClick(character));
  // No step has run since Start, so the wait must make the character draggable as soon as it
  // starts. Cancelling must undo this just as promptly, though no click ever came.
  EXPECT_TRUE(character.Has<DraggableComponent>());
  wait.Cancel();
  EXPECT_FALSE(character.Has<DraggableComponent>());
}

TEST_F(SpareTools, AClonedSkinShowsTheNewPictureAndLeavesTheOldSkinAlone) {
  OpenMenu();
  const SkeletonRenderer& hero = *FindFirst<SkeletonAnimation>();
  const auto picture = std::make_shared<Texture>(IVec2(8));
  Skeleton dressed(SkeletonUtils::CloneSkin(hero, "default", "party", picture));
  // The cloned skin is added but not yet worn, so the first slot still shows the hero's own page.
  // It shows the new picture after SetSkin.
  EXPECT_EQ(dressed.AttachmentOf(0)->texture, hero.rig->pages[0]);
  dressed.SetSkin("party");
  EXPECT_EQ(dressed.AttachmentOf(0)->texture, picture);
  EXPECT_THROW(SkeletonUtils::CloneSkin(hero, "winter", "party", picture), std::invalid_argument);
}

TEST_F(SpareTools, TheTestersButtonGoesRoundItsPresetsAndTakesTheShadowAwayAtTheLast) {
  OpenMenu();
  play::painting::OpenStory(*session, 1);
  // The button starts inactive, so the search has to include inactive nodes, and it must be
  // activated before it can be tapped.
  const Ref<ShadowQualityButton> button = FindNode("Tester")->GetInChildren<ShadowQualityButton>(true);
  button->GetNode().SetActive(true);
  const auto tap = [&](int times) {
    while (times-- > 0) session->TapWhenFree("ShadowQuality");
    // Reads the label and the first shadow's own switch after the taps are done.
    return std::pair(button->Text->text, button->Shadows.at(0)->IsActiveSelf());
  };
  EXPECT_THAT(tap(4), testing::Pair("All\nLow", true));
  // Taps add up across the calls: this is the eighth, where the shadow goes, and the ninth below
  // starts the round again and brings it back.
  EXPECT_THAT(tap(4), testing::Pair("Disable\nVeryHigh", false));
  EXPECT_THAT(tap(1), testing::Pair("HardOnly\nLow", true));
}

TEST(SpareGeometry, NearShadesCountAsOneColour) {
  Image paint({50, 1}, kBlue);
  // Three red pixels win over 47 blue ones because the colour is judged from samples: every tenth
  // pixel gives blue at 0 and 10, and red at 20, 30 and 40.
  for (const int x : {20, 30, 40}) paint.At(x, 0) = kRed;
  paint.At(30, 0).r += 9;
  EXPECT_EQ(StoryUtility::MainColor(paint), kRed);
  // A difference of 9 still counted as the same red, but 10 does not. That leaves two blue samples
  // against two red ones, and blue was met first.
  paint.At(30, 0).r += 1;
  EXPECT_EQ(StoryUtility::MainColor(paint), kBlue) << "the first of two equals";
}

TEST(SpareGeometry, TheRimLeavesOutTheInsideAndTheGridLeavesOutTheClear) {
  Image drawing({5, 5});
  // The square covers x from 1 to 3 and y from 2 to 4, so (2, 3) is the one pixel with drawing all
  // round it. The rim is listed column by column.
  drawing.Paste(Image({3, 3}, kRed), {1, 2});
  std::string rim;
  for (const auto& point : EdgeDetectorUtility::GetPoints(drawing)) rim += point.ToString();
  EXPECT_EQ(rim, "(1,2)(1,3)(1,4)(2,2)(2,4)(3,2)(3,3)(3,4)");
  // With a spacing of 2 the grid visits 0, 2 and 4 on both axes, and just two of those nine points
  // fall on the drawing.
  EXPECT_THAT(BrushUtility::GetPoints(drawing, 2), ElementsAre(Vec2(2, 2), Vec2(2, 4)));
}

TEST(SpareGeometry, APointOfAMeshTakesItsOwnTrianglesTextureCoordinates) {
  Mesh mesh;
  mesh.vertices = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  // The last corner's v is 2 instead of 1, so the two triangles stretch the texture differently.
  // The point (0, 2) lies halfway between corners 0 and 3 and gets (0, 1); the first triangle's
  // mapping would give (0, 0.5).
  mesh.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 2}};
  mesh.triangles = {0, 1, 2, 2, 3, 0};
  EXPECT_EQ(BrushUtility::GetUvInMesh(mesh, {0, 2}), Vec2(0, 1));
  EXPECT_EQ(BrushUtility::GetUvInMesh(mesh, {5, 2}), std::nullopt);
  // The first triangle covers coordinates with v up to u, so (0.1, 1) belongs to the second, whose
  // corners come back in the mesh's own order.
  EXPECT_EQ(BrushUtility::GetTriangleForUv(mesh, {0.1f, 1}), (BrushUtility::Triangle{2, 3, 0}));
}

}  // namespace
}  // namespace Tintwork
