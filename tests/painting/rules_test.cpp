// The painting game's rules that need no scene.
#include "engine/storage/settings_store.h"
#include "painting/model/pools.h"
#include "painting/screens/stamp_utility.h"
#include "painting/screens/stats.h"
#include "painting/skeleton_animator/dragon_painting.h"
#include "painting/story_engine/color_analysis.h"
#include "painting/systems/plane_geometry.h"
#include "support/engine_test.h"

namespace Tintwork {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using PaintingRules = testing_support::EngineTest;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1};

// A row of pixels for each colour.
Image Stripes(const std::vector<Color>& rows) {
  Image image({50, std::ssize(rows)});
  // The row number advances inside the loop body, so the colours fill the image from row 0 in the
  // order given, and repeating a colour gives it more pixels.
  for (int y = 0; const Color color : rows) image.Paste(Image({50, 1}, Pixel::From(color)), {0, y++});
  return image;
}

TEST_F(PaintingRules, TheMostUsedOpaqueColoursComeFirstAndGreysAreReplaced) {
  const Color faint = kYellow.WithAlpha(0.5f);
  // The half-transparent yellow has the most rows, three, but does not count. Green with two rows
  // then comes before red with one.
  EXPECT_THAT(StoryUtility::AnalyzeColors(Stripes({kRed, faint, faint, faint, kGreen, kGreen}), {kBlue}, 2),
              ElementsAre(kGreen, kRed));
  // One colour is found where three are wanted, so both spares are used and red is expected in the
  // second place. Which spare stands on which side is left open.
  EXPECT_THAT(StoryUtility::AnalyzeColors(Stripes({kRed}), {kBlue, kGreen}, 3),
              ElementsAre(AnyOf(kBlue, kGreen), kRed, AnyOf(kBlue, kGreen)));
  EXPECT_THAT(StoryUtility::AnalyzeColors(Stripes({kYellow, kYellow, kRed}), {kBlue}, 2), ElementsAre(kYellow, kRed))
      << "two equal channels make no grey";
  // White is a grey, so nothing of the image remains and both places go to spares, in either
  // order.
  EXPECT_THAT(StoryUtility::AnalyzeColors(Stripes({Color::White()}), {kBlue, kGreen}, 2),
              UnorderedElementsAre(kBlue, kGreen));
  // The same image with a single spare cannot fill two places, which is an error rather than a
  // shorter list.
  EXPECT_THROW(StoryUtility::AnalyzeColors(Stripes({Color::White()}), {kBlue}, 2), std::runtime_error);
}

TEST_F(PaintingRules, EveryByteSurvivesTheDragonsFileAndDamageIsRefused) {
  // Channels are clamped and then cut down to a whole number: 0.5 gives 127.5 and so 127, 2 gives
  // 255 and -1 gives 0. Alpha is not written.
  EXPECT_EQ(FormatDragonColors({{0.5f, 2, -1, 1}, kBlue}), "127 255 0\n0 0 255\n");
  // Since formatting cuts off fractions, a parsed channel that landed slightly below its byte
  // would come back one lower. Trying all 256 values rules that out.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string line = fmt::format("{} 0 255\n", byte);
    EXPECT_EQ(FormatDragonColors(ParseDragonColors(line).value()), line);
  }
  // In turn: no lines, too few numbers, a number above 255, a bad line after a good one, a last
  // line without its line break, and too many numbers.
  for (const char* damaged : {"", "1 2\n", "1 2 256\n", "1 2 3\nred\n", "1 2 3\n4 5 6", "1 2 3 4\n"})
    EXPECT_FALSE(ParseDragonColors(damaged)) << damaged;
}

TEST_F(PaintingRules, StampsAreUnlockedOnceEachAndKeptAcrossRuns) {
  EXPECT_FALSE(StampUtility::CheckStamp());
  StampUtility::Unlock({"A", "B"});
  Restart();
  // A is already unlocked and must not appear twice, while C goes behind the stamps kept from
  // before the restart.
  StampUtility::Unlock({"C", "A"});
  EXPECT_EQ(Settings().GetString("StampUnlocked"), "A,B,C");
  // B is found despite the space after it, and a list that needs no addition comes back unchanged,
  // with its spaces and empty entry.
  EXPECT_EQ(StampUtility::Unlock(" A,,B ", "B"), " A,,B ");
}

TEST_F(PaintingRules, StatisticsNamesKeepTheirOddities) {
  // Both clone suffixes are dropped, while the space before the underscore stays part of the
  // event's name.
  EXPECT_EQ(PainStatsFactory::CreateStampEvent("Fox(Clone)(Clone)"), "SPECIAL_ITEM _Fox");
  EXPECT_EQ(PainStatsFactory::CreateToolEvent(static_cast<Tools>(5)), "EDITOR_TOOL_5");
}

TEST_F(PaintingRules, PlaneGeometryHoldsOnEdgesAndBeyondThem) {
  const std::array<Vec2, 4> square{{{0, 0}, {2, 0}, {2, 2}, {0, 2}}};
  EXPECT_TRUE(BrushUtility::ContainsPoint(square, {1, 0}));
  // Of two opposite edges, the lower one belongs to the square and the upper one does not, so
  // squares stacked on each other would not both claim a point on their shared edge.
  EXPECT_FALSE(BrushUtility::ContainsPoint(square, {1, 2}));
  EXPECT_FALSE(BrushUtility::ContainsPoint({}, {0, 0}));

  // The corners run clockwise here and counterclockwise below, and neither order may matter. The
  // point (1, 1) lies on the slanted edge, which counts as inside; 0.01 above it is outside.
  EXPECT_TRUE(BrushUtility::IsInTriangle(square[2], square[1], square[0], {1, 1}));
  EXPECT_FALSE(BrushUtility::IsInTriangle(square[0], square[1], square[2], {1, 1.01f}));

  const std::array<Vec2, 3> mirrored{{{10, 0}, {6, 0}, {6, 4}}};
  // The three corner pairs map x to 10 - 2x and y to 2y, so (3, -1) becomes (4, -2). The point
  // lies outside the triangle, so the mapping must extend beyond its edges and not clamp.
  EXPECT_EQ(BrushUtility::GetPointInTriangleFromUV({3, -1}, square, mirrored, 0, 1, 2), Vec2(4, -2));
}

// What a second setting of a unique component says.
template <class T>
std::string SecondSet(EntityPool pool) {
  pool.Set<T>();
  try {
    pool.Set<T>();
  } catch (const EntityError& error) {
    return error.what();
  }
  // Returned if the second setting was accepted, so that the caller's comparison fails with a
  // readable text.
  return "nothing";
}

// A pool, by the name that its messages give it.
EntityPool PoolNamed(std::string_view name) {
  // Any name other than Painting and UI gives the storage pool. A misspelt name in the table still
  // fails, because the message is compared with that name too.
  if (name == "Painting") return Pools::CreatePaintingPool();
  return name == "UI" ? Pools::CreateUIPool() : Pools::CreateStoragePool();
}

TEST(PaintingModel, ASecondUniqueComponentIsRefusedUnderItsFullName) {
  EXPECT_EQ(SecondSet<TickComponent>(Pools::CreatePaintingPool()),
            "Could not set tick!\nPainting already has an entity with Tintwork.Components.TickComponent!\n"
            "You should check if the pool already has a tickEntity before setting it or use pool.ReplaceTick().");
  struct Case {
    std::string_view pool;
    // Each instance of SecondSet has this same signature, so one table can hold a row per
    // component type.
    std::string (*setTwice)(EntityPool);
    std::string_view accessor, name;
  };
  const Case cases[] = {
      {"Painting", SecondSet<PaintingSystemsComponent>, "paintingSystems", "Tintwork.Levels.PaintingSystemsComponent"},
      {"Painting", SecondSet<SpriteTouchInfoComponent>, "spriteTouchInfo",
       "Tintwork.Components.SpriteTouchInfoComponent"},
      {"UI", SecondSet<AvailableBrushesComponent>, "availableBrushes", "Tintwork.View.AvailableBrushesComponent"},
      {"UI", SecondSet<AvailableStampsComponent>, "availableStamps", "Tintwork.View.AvailableStampsComponent"},
      {"UI", SecondSet<CurrentBrushIndex>, "currentBrushIndex", "Tintwork.View.CurrentBrushIndex"},
      {"UI", SecondSet<CurrentColorIndex>, "currentColorIndex", "Tintwork.View.CurrentColorIndex"},
      {"UI", SecondSet<CurrentStampIndex>, "currentStampIndex", "Tintwork.View.CurrentStampIndex"},
      {"UI", SecondSet<GyroscopeBackgroundComponent>, "gyroscopeBackground", "GyroscopeBackgroundComponent"},
      {"UI", SecondSet<PaintingUIControllerComponent>, "paintingUIController", "PaintingUIControllerComponent"},
      {"Storage", SecondSet<ConfigComponent>, "config", "Tintwork.Components.ConfigComponent"},
      {"Storage", SecondSet<LoaderComponent>, "loader", "LoaderComponent"},
      {"Storage", SecondSet<AudioMixerComponent>, "audioMixer", "Tintwork.AudioMixerComponent"},
      {"Storage", SecondSet<TargetScene>, "targetScene", "Tintwork.Levels.TargetScene"},
      {"Storage", SecondSet<WindowControllerComponent>, "windowController", "WindowControllerComponent"}};
  for (const auto& [pool, setTwice, accessor, name] : cases) {
    // Checks the two lines that vary by component and pool; the advice that follows them is
    // compared in full for the tick above.
    EXPECT_THAT(setTwice(PoolNamed(pool)),
                testing::StartsWith(
                    fmt::format("Could not set {}!\n{} already has an entity with {}!\n", accessor, pool, name)));
  }
}

}  // namespace
}  // namespace Tintwork
