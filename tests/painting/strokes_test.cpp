// Painting the chicken's body, judged by the pixels on the screen.
#include "engine/render/graphics.h"
#include "painting/painting_test.h"
#include "painting/screens/painting_ui_controller.h"
#include "painting/story_engine/color_analysis.h"
#include "painting/story_engine/painting_steps.h"
#include "painting/systems/outline_progress_systems.h"
#include "support/engine_test.h"

namespace Tintwork {
namespace {

// Each test starts with the body step open and the first colour chosen. Positions are given in the
// chicken's own units, and the results are read back from the rendered frame, not from the
// painting's internal state.
class Strokes : public PaintingTest {
 protected:
  void SetUp() override {
    OpenStory();
    // The dots show that the step has begun; a colour tapped earlier would not be followed by a
    // step to paint.
    session->WaitUntil("dots", [] { return !play::painting::Dots().empty(); });
    session->TapWhenFree("Color0");
    session->Wait(1);
  }

  // A point by the chicken's feet, in world units.
  static Vec2 At(float x, float y) { return Camera::Main()->WorldToScreen(FindNode("Chicken")->ToWorld({x, y, 0})); }

  // The share of red in a small patch, once the last sparkle has gone.
  float Redness(Vec2 point) {
    session->Wait(0.6f);
    // The patch is 10 by 10 pixels, which is where the division by 100 below comes from. A fully
    // red patch gives exactly 1, so tests may compare with EXPECT_EQ, but a patch cut off by the
    // screen edge could not reach 1.
    const Image patch = Use<Graphics>().Capture().Cropped(PixelRect::Nearest(Rect::Around(point, Vec2(10))));
    // Half-blended edges do not count: a mix of red and white such as (255, 128, 128) fails the
    // green and blue limits.
    const auto isRed = [](Pixel pixel) { return pixel.r > 200 && pixel.g < 90 && pixel.b < 90; };
    return static_cast<float>(std::ranges::count_if(patch.Pixels(), isRed)) / 100;
  }
};

TEST_F(Strokes, PaintLandsUnderTheFingerAndOnlyOnThePartInHand) {
  // The stroke begins over the wing and crosses into the body, so one drag shows both that the
  // body takes paint and that the wing refuses it.
  session->Drag(At(-1.3f, 1.38f), At(0.3f, 1.38f));
  EXPECT_EQ(Redness(At(-0.5f, 1.38f)), 1);
  EXPECT_EQ(Redness(At(-1.15f, 1.38f)), 0) << "the wing";
  EXPECT_EQ(Redness(At(-0.5f, 0.8f)), 0) << "beside the stroke";
}

TEST_F(Strokes, TheEraserTakesOnlyWhatItTouchesAndThePencilLeavesAGrain) {
  session->Drag(At(-0.55f, 1.38f), At(0.55f, 1.38f));
  session->TapWhenFree("Eraser");
  // The stroke reaches from -0.55 to 0.55, so erasing at 0.45 leaves the other end as a control
  // that must stay fully red.
  session->Tap(At(0.45f, 1.38f));
  EXPECT_EQ(Redness(At(0.45f, 1.38f)), 0);
  EXPECT_EQ(Redness(At(-0.45f, 1.38f)), 1);

  session->TapWhenFree("Pencil");
  session->Tap(At(0.45f, 1.38f));
  // The pencil has to leave between 11 and 94 red pixels of the 100: neither nothing nor a solid
  // fill. The spot was erased first, so the red can come only from the pencil.
  EXPECT_THAT(Redness(At(0.45f, 1.38f)), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.95f)));
  EXPECT_EQ(Count("stat EDITOR_TOOL_Pencil"), 1);
}

TEST_F(Strokes, APressOnThePaletteNeverPaintsAndAReleaseOverItEndsTheStroke) {
  const Vec2 palette = ScreenCenterOf(*FindNode("Color0"));
  // The finger goes down on the palette and ends on the body. Where the press began decides, so
  // even the end of the drag leaves no paint.
  session->Drag(palette, At(-0.5f, 1.38f));
  EXPECT_EQ(Redness(At(-0.5f, 1.38f)), 0);

  session->Drag(At(0.5f, 1.38f), palette);
  // If the release over the palette went unnoticed, this tap would continue the old stroke and
  // draw a line across the body.
  session->Tap(At(-0.5f, 0.8f));
  EXPECT_EQ(Redness(At(0.5f, 1.38f)), 1);
  EXPECT_EQ(Redness(At(0.45f, 1.45f)), 1);
  EXPECT_EQ(Redness(At(-0.1f, 1.38f)), 0) << "no line joins the two touches";
}

TEST_F(Strokes, ATapCoversItsDotAndAPaintedStepEndsByItselfAfterAQuietTime) {
  const size_t dots = play::painting::Dots().size();
  session->Tap(play::painting::Dots().front());
  // Five quiet seconds are enough to end a finished step, as the second half shows, so the missing
  // statistic proves that one covered dot does not finish it.
  session->Wait(5);
  ASSERT_LT(play::painting::Dots().size(), dots);
  ASSERT_FALSE(session->Printed("stat CHARACTER_PART"));

  while (!play::painting::Dots().empty()) session->Tap(play::painting::Dots().front());
  // By now all the dots are covered, but a tap every second restarts the quiet time. The step
  // stays open for these five seconds and closes within the three that follow without a touch.
  for (int second = 0; second < 5; ++second) {
    session->Wait(1);
    session->Tap(At(0, 1));
  }
  EXPECT_FALSE(session->Printed("stat CHARACTER_PART")) << "the child is still painting";
  session->Wait(3);
  EXPECT_EQ(Count("stat CHARACTER_PART_Chicken_BodyCompleted"), 1);
}

using StepShare = testing_support::EngineTest;

// The step's share of its outline, 0.8 of 10 points, is enough once it is reached, and not a point before.
TEST_F(StepShare, AStepIsReadyOnceExactlyItsShareIsCovered) {
  // The components are put straight into the pools and the system is run by hand, so no skeleton,
  // colour or finger is involved.
  Pools& pools = Pools::sharedInstance();
  SkeletonPaintingStep& step = Node::Create("Step").Add<SkeletonPaintingStep>();
  CheckOutlineCompletionSystem check(pools);
  // 7 of 10 is 0.7 and falls short, while 8 of 10 is 0.8 and must pass although it only equals the
  // share. A strict comparison or a rounding error would fail the second case.
  for (const auto& [covered, ready] : {std::pair{7, false}, {8, true}}) {
    std::vector<bool> filled(10);
    std::fill_n(filled.begin(), covered, true);
    Entity& outline = pools.painting.CreateEntity()
                          .Add<SkeletonPaintingStepComponent>(&step)
                          .Add<OutlineComponent>(std::vector<Vec2>(filled.size()))
                          .Add<FilledOutlineComponent>(filled);
    check.Execute();
    EXPECT_EQ(outline.Has<ReadyForCompletedComponent>(), ready) << covered << " of 10";
  }
}

TEST_F(Strokes, DotsSpreadOverThePartButNotUnderTheEyesInFrontOfIt) {
  const std::vector<Vec2> dots = play::painting::Dots();
  // The screen distance to the closest dot is divided by the length of one chicken unit on the
  // screen, so the limits below hold at any resolution.
  const auto nearest = [&](float x, float y) {
    const Vec2 dot = std::ranges::min(dots, {}, [&](Vec2 point) { return glm::distance(point, At(x, y)); });
    return glm::distance(dot, At(x, y)) / glm::distance(At(0, 0), At(1, 0));
  };
  // Taking the largest of the four distances demands a dot near each of the spots; for the eyes
  // below, the smallest has to be large enough, so neither eye may have a dot close by.
  EXPECT_LT(std::max({nearest(0, 2.4f), nearest(-0.7f, 1), nearest(0.7f, 1), nearest(0, 0.6f)}), 0.3f);
  EXPECT_GT(std::min(nearest(-0.22f, 2.04f), nearest(0.22f, 2.04f)), 0.19f);
}

TEST_F(Strokes, StartingAgainGivesAnUnpaintedChickenThatCanBePainted) {
  session->Tap(At(0, 1));
  const Ref<Node> first = FindNode("Chicken");
  session->TapWhenFree("Again");
  // The reference turns false once the old chicken is destroyed. Without that condition the old
  // chicken's dots could end the wait before the restart has happened.
  session->WaitUntil("new dots", [&] { return !first && !play::painting::Dots().empty(); });
  session->TapWhenFree("Color0");
  session->Wait(1);
  EXPECT_EQ(Redness(At(0, 1)), 0);
  session->Tap(At(0, 1));
  EXPECT_EQ(Redness(At(0, 1)), 1);
}

TEST_F(Strokes, TheOpeningColourIsNeverGrey) {
  Pools& pools = Pools::sharedInstance();
  // The channels of the first colour are equal and those of the second differ by just 0.02, so
  // both count as grey. The third differs by 0.1 and is the sole candidate left, which makes the
  // random choice predictable: index 2.
  pools.PaintingUi().ColorsPanel->Colors = {Color::Black(), {0.5f, 0.52f, 0.5f, 1}, {0.5f, 0.5f, 0.6f, 1}};
  EXPECT_EQ(StoryUtility::RandomPossibleColor(pools.uI), 2);
}

}  // namespace
}  // namespace Tintwork
