// The systems that paint on a free canvas, in the smallest scene that they need.
#include "engine/render/render_texture.h"
#include "painting/painting_test.h"
#include "painting/screens/painting_ui_controller.h"
#include "painting/systems/blit_systems.h"
#include "painting/systems/canvas_systems.h"
#include "painting/systems/frame_systems.h"
#include "support/yaml.h"

namespace Tintwork {
namespace {

using FreeCanvas = PaintingTest;

TEST_F(FreeCanvas, StrokesAndErasingReachAReopenedPictureAndCountAsChanges) {
  constexpr Pixel kOld{10, 20, 30, 255}, kRed{255, 0, 0, 255};
  OpenMenu();
  Destroy(FindNode("MenuUi"));
  Destroy(FindNode("Line"));
  // Added to what is still open, because the brushes are looked up below and this scene has no
  // AvailableBrushesController of its own.
  Use<Scenes>().Open("Canvas", testing_support::Yaml(R"(
nodes:
  - {name: Sheet, Canvas: , children: [{name: Picture, UiRect: fill, RawImage: {touchable: false}}]}
  - {name: Ui, ColorsPanel: {ButtonTemplate: "@tools/color_button", Colors: "#ff0000"}, PaintingUIController: {ColorsPanel: .}, position: [-500, 0]}
)"),
                     nullptr, LoadMode::Additive);
  Pools& pools = Pools::sharedInstance();
  FindFirst<PaintingUIController>()->Init(pools.uI);
  pools.uI.Set<AvailableBrushesComponent>(FindFirst<AvailableBrushesController>()->Brushes);
  // The picture has half the screen's pixels each way, so a touch at (600, 200) lands on its pixel
  // (300, 100). The pixels read at the end follow from this.
  pools.painting.CreateEntity().Add<TextureComponent>(Texture::FromImage(Image({640, 360}, kOld)));
  session->Step();

  RawImage& picture = FindNode("Sheet/Picture")->Require<RawImage>();
  Systems& list = Node::Create("Root").Add<ListRunner>().list;
  // The pools already hold the brushes and the picture to reopen when the systems are made, and
  // Initialize runs once the list is complete.
  list.Add<FreePaintingInitializationSystem>(pools, picture)
      .Add<UpdateBrushControllerRenderTexture>(pools)
      .Add(BrushUtility::CreateSystems(pools))
      .Add<FreePaintingHandlerSystem>(pools, picture.GetNode())
      .Add<EraseBlitReactiveSystem>(pools)
      .Add<BlitReactiveSystem>(pools)
      .Add<TickSystem>(pools)
      .Initialize();
  session->Drag({200, 200}, {1000, 200});
  session->Step(3);
  // Reads the flag and clears it in one go, so that the check at the end can be met only by the
  // erasing.
  EXPECT_TRUE(std::exchange(Use<CanvasChanges>().isDirty, false));
  pools.uI.Replace<CurrentBrushIndex>(2);
  session->Tap({600, 200});
  session->Step(3);

  const Image pixels = picture.texture->Read();
  EXPECT_EQ(pixels.At(150, 100), kRed);
  // The tap fell in the middle of the red stroke. Zero alpha means that the eraser took away both
  // the stroke and the old picture under it.
  EXPECT_EQ(pixels.At(300, 100).a, 0);
  EXPECT_EQ(pixels.At(300, 300), kOld);
  EXPECT_TRUE(Use<CanvasChanges>().isDirty);
}

}  // namespace
}  // namespace Tintwork
