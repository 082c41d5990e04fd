#include "engine/scene/scenes.h"
#include "foundation/engine_support/animation_extensions.h"
#include "foundation/engine_support/debug_utils/custom_controls.h"
#include "foundation/engine_support/debug_utils/debug_draw.h"
#include "foundation/engine_support/line_segment.h"
#include "foundation/engine_support/vector_extensions.h"
#include "foundation/engine_support/vector_utils.h"
#include "foundation/generic/unsupported.h"
#include "support/engine_test.h"

namespace Vyx::Engine::Extensions {

namespace {

using namespace AnimationCurveExtensions;
using testing::ElementsAre;
using testing::FloatNear;
using GeometryTest = testing_support::EngineTest;

TEST_F(GeometryTest, ACurveIsSolvedForEveryCrossingAndAlwaysEnds) {
  const Curve hill = Curve::Linear({{0, 0}, {1, 1}, {2, 0}});
  EXPECT_THAT(InverseEvaluate(hill, 0.333f, 1e-4f).ToList(),
              ElementsAre(FloatNear(0.333f, 1e-3f), FloatNear(1.667f, 1e-3f)));
  EXPECT_THAT(InverseEvaluate(hill, 2, 1e-4f).ToList(), ElementsAre());
  EXPECT_EQ(InverseEvaluate(hill, 0.333f, -1).ToList().size(), 2u);
  EXPECT_THAT(InverseEvaluate(Curve{{{3, 5}}}, 5, 0).ToList(), ElementsAre(3));
  EXPECT_THROW(InverseEvaluateIntervals(hill, 1, {0, 2}, 0).ToList(), ArgumentError);
  EXPECT_NEAR(Inverse(Curve::Linear({{0, 4}, {2, 0}})).Evaluate(1), 1.5f, 1e-4f);
  EXPECT_NEAR(Rerange(hill, 0, 1, 10, 30).Evaluate(0.25f), 15, 1e-4f);
}

TEST_F(GeometryTest, AClipIsSampledWithoutPlaying) {
  OpenScene("- {name: Leaf, ClipPlayer: {playOnEnable: false, clips: {fall: {length: 2, y: [0, -4]}}}}");
  auto& player = FindNode("Leaf")->Require<ClipPlayer>();
  AnimationExtensions::SampleNormalized(player, "fall", 0.5f);
  EXPECT_NEAR(player.GetNode().LocalPosition().y, -2, 1e-3f);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_THAT([&] { AnimationExtensions::Play(player, "rise", 1, 0); },
              testing::ThrowsMessage<KeyNotFoundError>("Animation 'rise' not found in 'Leaf'"));
}

TEST_F(GeometryTest, SegmentsMeetOnlyWithinBoth) {
  const LineSegment2 diagonal({0, 0}, {2, 2});
  const Vec2 none(std::numeric_limits<float>::max());
  const std::pair<LineSegment2, Vec2> cases[] = {{LineSegment2({0, 2}, {2, 0}), {1, 1}},
                                                 {LineSegment2({2, 2}, {3, 0}), {2, 2}},
                                                 {LineSegment2({1, 1}, {3, 3}), none},
                                                 {LineSegment2({0, 2}, {0.9f, 1.1f}), none}};
  Vec2 point;
  for (const auto& [other, expected] : cases) {
    EXPECT_EQ(diagonal.Intersection(other, point), expected != none) << other.ToString();
    EXPECT_TRUE(point == expected) << other.ToString();
  }
  EXPECT_TRUE(diagonal.Intersection({0.5f, 5}, {0, 1}, point) && point == Vec2(0.5f));
  EXPECT_GT(diagonal.Cross({0, 1}), 0);
  EXPECT_EQ(LineSegment3(Vec3(1), Vec3(1)).Projection(Vec3(5)), 0);
}

TEST_F(GeometryTest, VectorsAndColours) {
  using namespace VectorExtensions;
  EXPECT_EQ(ColorExtensions::ToStringHexARGB({2, 0.5f, -1, 1}), "FFFF7F00");
  EXPECT_NEAR(Rotate({1, 0}, 90).y, 1, 1e-6f);
  EXPECT_TRUE(To3(Scale(Translate(std::vector{Vec2(1, 2)}, Vec2(1)), Vec2(2))).ToList() == std::vector{Vec3(4, 6, 0)});
  EXPECT_NEAR(VectorUtils::TriangleArea({0, 0}, {0.1f, 0.1f}, {0.7f, 0.7f}), 0, 1e-6f);
  EXPECT_EQ(VectorUtils::TriangleArea({0, 0}, {0, 3}, {4, 0}), 6);
  EXPECT_FALSE(VectorUtils::Equals(Vec3(0), Vec3(0)));
}

TEST_F(GeometryTest, DebugShapesHaveTheirEdges) {
  using DebugUtils::DebugDraw;
  auto& draw = DebugDraw::Instance();
  auto count = [before = size_t{0}]() mutable {
    return Use<Immediate>().ShapeCount() - std::exchange(before, Use<Immediate>().ShapeCount());
  };
  draw.Box({}, kNoRotation, {Vec3(0), Vec3(1)});
  EXPECT_EQ(count(), 12u);
  draw.Capsule({}, kNoRotation, 1, 4, 0);
  EXPECT_EQ(count(), 2u * 18 + 2 * 16);
  draw.StarFilled({}, kNoRotation, 1, 2);
  EXPECT_EQ(count(), 32u);
  draw.PolyLine({Vec3(0)}, true);
  EXPECT_THAT(problems, ElementsAre("DebugDraw::PolyLine: Not enough points: 1"));
  draw.SetRendererType(DebugDraw::RendererType::GIZMO);
  EXPECT_THROW(draw.CircleFilled({}, kNoRotation, 1), NotImplementedError);
}

TEST_F(GeometryTest, APopupSearchesTheValuesOfAnEnumeration) {
  PopupSearchState<Blend> state;
  EXPECT_EQ(CustomControls::PopupSearch("Blend", Blend::Erase, &state), Blend::Erase);
  EXPECT_TRUE(state.IsSelectedItemChanged);
  state.SetSearchWord("RA");
  EXPECT_THAT(state.Query, ElementsAre("Erase"));
}

}  // namespace

}  // namespace Vyx::Engine::Extensions
