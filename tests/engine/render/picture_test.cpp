/*
 * Checks pixels as they pass between cameras, render textures, blits, image files and the screen.
 * Images count y from the bottom, so a rectangle at y 0 is the lowest part. Failures gather in
 * problems, which is compared as a whole, so a repeated report fails a test just as a missing one
 * does.
 */
#include "engine/render/material.h"
#include "engine/render/picture_files.h"
#include "engine/storage/files.h"
#include "render_test.h"

namespace engine {
namespace {

using Pictures = RenderTest;

TEST_F(Pictures, StrokesBuildUpInsideTheCamerasRectangleWithExactAlpha) {
  Show(R"(
- {name: Brush, position: [1000, 0, -10], Camera: {enabled: false, orthographicSize: 16, clear: Nothing, viewport: [0.5, 0, 0.5, 0.5]}}
- {name: Dab, position: [1000, 0], scale: 5, SpriteRenderer: {sprite: white, color: '#ff000080'}})");
  auto& brush = FindNode("Brush")->Require<Camera>();
  brush.target = std::make_shared<RenderTexture>(IVec2(64));
  brush.target->Clear({1, 1, 1, 0});
  // The camera is disabled, so a step must leave its target untouched; only the explicit Render
  // calls below draw into it.
  Step();
  EXPECT_EQ(brush.target->Read(), Image({64, 64}));

  brush.Render();
  EXPECT_THAT(brush.target->Read().At(40, 10), IsAbout(Pixel{255, 0, 0, 128}));
  brush.Render();
  // The viewport covers x 32 to 63 and y 0 to 31 of the target. This read starts one pixel left of
  // it and spans its top edge, so (1, 0) is the viewport's corner pixel, while (39, 0) lies beyond
  // the texture and reads as nothing. The second half-transparent dab gives alpha 128 + 128 / 2 =
  // 192.
  const Image corner = brush.target->Read({31, 31, 40, 2});
  EXPECT_THAT(corner.At(1, 0), IsAbout(Pixel{255, 0, 0, 192}));
  for (const IVec2 outside : {IVec2(0, 0), IVec2(1, 1), IVec2(39, 0)})
    EXPECT_EQ(corner.At(outside.x, outside.y), kNothing);
}

TEST_F(Pictures, BlitsReplaceComposeEraseAndMayReadTheirTarget) {
  RenderTexture canvas({64, 64});
  RenderTexture stroke({32, 32});
  stroke.Write(Image({8, 8}, kRed), {8, 8});
  const Material paint;
  const Material erase(Shader::Find("Erase"));
  // A blit stretches the 32 pixel stroke over the 64 pixel canvas, so its red square lands on 16
  // to 31: (24, 24) is under it and (50, 50) beside it.
  const auto expect = [&](Pixel under, Pixel beside) {
    const Image image = canvas.Read();
    EXPECT_EQ(image.At(24, 24), under);
    EXPECT_EQ(image.At(50, 50), beside);
  };

  canvas.Clear({0, 0, 1, 1});
  Blit(stroke, canvas, &paint);
  expect(kRed, kBlue);
  Blit(stroke, canvas, &erase);
  expect(kNothing, kBlue);
  // Without a material the source replaces the target, so its clear part wipes the blue too.
  Blit(stroke, canvas);
  expect(kRed, kNothing);
  Blit(canvas, canvas, &erase);
  expect(kNothing, kNothing);
}

TEST_F(Pictures, ASavedPictureReopensWithoutAnyDrift) {
  Image everyAlpha({256, 256});
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) everyAlpha.At(x, y) = {uint8_t(x), uint8_t(255 - x), 200, uint8_t(y)};
  }
  const auto file = folder.Path() / "gallery" / "picture.png";
  const auto reopen = [&](const Image& image) {
    // Load follows at once, and on the second call the file already holds an older picture, so it
    // must give back what was just passed to Save.
    Use<PictureFiles>().Save(file, image, [](const auto& failure) { EXPECT_FALSE(failure); });
    RenderTexture canvas(image.Size());
    Blit(*Texture::FromImage(Use<PictureFiles>().Load(file)), canvas);
    return canvas.Read();
  };
  const Image first = reopen(everyAlpha);
  EXPECT_THAT(first.At(10, 128), IsAbout(everyAlpha.At(10, 128)));
  // The first trip may round colours, above all at low alpha; from then on nothing may change.
  EXPECT_TRUE(reopen(first) == first);
}

TEST_F(Pictures, QuittingFinishesSavesAndAFailedOneIsReported) {
  // A plain file takes the name of the folder that the second save needs, so that save must fail.
  WriteFile(folder.Path() / "blocked", "");
  for (const char* name : {"a.png", "blocked/b.png"}) {
    Use<PictureFiles>().Save(folder.Path() / name, Image({4, 4}, kRed), [this](const auto& failure) {
      if (failure) problems.push_back(*failure);
    });
  }
  runtime->Quit();
  EXPECT_EQ(Image::Decode(ReadFile(folder.Path() / "a.png")), Image({4, 4}, kRed));
  EXPECT_THAT(problems, ::testing::ElementsAre(::testing::HasSubstr("blocked")));
}

TEST(HalvedImage, AveragesEachFourPixelsAndDropsAnOddEdge) {
  Image image({5, 3}, {255, 255, 255, 255});
  image.Paste(Image({4, 2}, {0, 40, 0, 255}), {0, 0});
  // One 200 among three zeros averages to 50. Column 4 and row 2 stay white, so they would
  // brighten the result if they were counted.
  image.At(3, 1).r = 200;
  Image expected({2, 1}, {0, 40, 0, 255});
  expected.At(1, 0).r = 50;
  EXPECT_EQ(image.Halved(), expected);
}

TEST(JoinNear, JoinsWhatLiesCloseAndLeavesWhatLiesApart) {
  struct Case {
    const char* what;
    std::vector<PixelRect> rects;
    std::vector<PixelRect> joined;
  };
  // What counts is the area a joint box adds. The first gap wastes 8 * 32 = 256 pixels. In the
  // third case the strip and one square would waste 11000, but the two squares join without waste,
  // and their box with the strip wastes 200 * 5 = 1000, exactly the limit.
  const std::vector<Case> cases = {
      {"a gap of little waste", {{0, 0, 32, 32}, {40, 0, 32, 32}}, {{0, 0, 72, 32}}},
      {"far apart", {{0, 0, 32, 32}, {600, 300, 32, 32}}, {{0, 0, 32, 32}, {600, 300, 32, 32}}},
      // The strip on top is too far from either square alone, but not from the two together.
      {"a box that reaches one passed over",
       {{0, 0, 200, 15}, {0, 20, 100, 100}, {100, 20, 100, 100}},
       {{0, 0, 200, 120}}},
      {"one inside another", {{0, 0, 64, 64}, {16, 16, 8, 8}}, {{0, 0, 64, 64}}},
  };
  for (const auto& [what, rects, joined] : cases) {
    std::vector<PixelRect> result = rects;
    JoinNear(result, 1000);
    EXPECT_EQ(result, joined) << what;
  }
}

TEST_F(Pictures, JpegKeepsItsWayUpAndDamagedFilesAreRefused) {
  Image image({32, 32}, kWhite);
  image.Paste(Image({32, 16}, kBlack), {0, 0});
  const Image decoded = Image::Decode(image.EncodeJpeg());
  EXPECT_THAT(decoded.At(4, 4), IsAbout(kBlack));
  EXPECT_THAT(decoded.At(4, 28), IsAbout(kWhite));
  for (const Bytes& bytes :
       {Bytes(), Bytes("GIF89a"), image.EncodePng().substr(0, 60), image.EncodeJpeg().substr(0, 30)}) {
    EXPECT_THROW(Image::Decode(bytes), ImageError);
  }
}

TEST(ImageFiles, AHugeSizeIsRefusedBeforeAnythingIsDecoded) {
  const Image image({8, 8});
  Bytes png = image.EncodePng();
  Bytes jpeg = image.EncodeJpeg();
  // This is a high byte of the PNG's width, which becomes 32520. The header's checksum no longer
  // fits either, yet the error must name the size.
  png[18] = '\x7f';
  // Five bytes after the start of the JPEG frame marker is the high byte of the height.
  jpeg[jpeg.find("\xff\xc0") + 5] = '\x7f';
  for (const Bytes& bytes : {png, jpeg}) {
    EXPECT_THAT([&] { Image::Decode(bytes); }, ::testing::ThrowsMessage<ImageError>(::testing::HasSubstr("too large")));
  }
}

TEST_F(Pictures, ADamagedPageIsReportedOnceAndShowsNothing) {
  // The page is cut short before Show, which mounts the files.
  files["pages/white.texture"].resize(20);
  Show("- {position: [20, 20], SpriteRenderer: white}");
  EXPECT_THAT(problems, ::testing::IsEmpty()) << "loading unpacks nothing";
  EXPECT_EQ(Screen().At(20, 20), kBlack);
  // Moving the sprite gives the second capture a changed scene, and the damaged page must still be
  // reported just once.
  FindNode("Node")->SetPosition({30, 30, 0});
  Screen();
  EXPECT_THAT(problems, ::testing::ElementsAre(::testing::HasSubstr("pages/white")));
}

}  // namespace
}  // namespace engine
