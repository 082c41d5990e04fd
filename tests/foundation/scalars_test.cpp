#include <gtest/gtest.h>

#include "foundation/generic/characters.h"
#include "foundation/generic/math_utils.h"
#include "foundation/generic/parse.h"

namespace Vyx::Generic {
namespace {

enum class Side { Left = 1, Right = 2 };
engine::EnumTable<Side> DescribeEnum(Side) { return {{Side::Left, "Left"}, {Side::Right, "Right"}}; }

TEST(MathUtilsTest, BoundsComeInEitherOrder) {
  using enum IncludeBoundaries;
  EXPECT_EQ(MathUtils::Clamp(12, 10, 0), 10);
  EXPECT_EQ(MathUtils::RerangeClamp(3, 0, 2, 10, 0), 0);
  const std::tuple<IncludeBoundaries, bool, bool> cases[] = {
      {None, false, false}, {Lower, true, false}, {Upper, false, true}, {Both, true, true}};
  for (const auto& [include, lower, upper] : cases) {
    EXPECT_EQ(MathUtils::IsWithinRange(5, 10, 5, include), lower);
    EXPECT_EQ(MathUtils::IsWithinRange(10, 10, 5, include), upper);
  }
}

TEST(MathUtilsTest, AnglesOfAnySizeAreReduced) {
  EXPECT_NEAR(MathUtils::AngleDiff(3, -3), 0.283, 0.001);
  EXPECT_NEAR(MathUtils::AngleNormalize2PI(-1), 5.283, 0.001);
  EXPECT_LE(std::abs(MathUtils::AngleNormalize(-1e30f)), 3.1416f);
  EXPECT_LE(MathUtils::AngleNormalize2PI(1e30f), 6.2832f);
  EXPECT_THROW(MathUtils::AngleNormalize(INFINITY), ArgumentError);
}

TEST(MathUtilsTest, HalvesRoundToEven) {
  for (const auto [value, rounded] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-1.6, -2}}) {
    EXPECT_EQ(DoubleExtensions::Round(value), rounded);
  }
}

TEST(ParseTest, Numbers) {
  EXPECT_EQ(Parse::ToFloat(" -1,25 "), -1.25f);
  EXPECT_EQ(Parse::ToDouble("+.5e1"), 5);
  EXPECT_EQ(Parse::ToFloat("1e-60"), 0);
  EXPECT_EQ(Parse::ToInt("-2147483648"), INT32_MIN);
  for (const char* text : {"", "+", ".", "1,000.5", "+-1", "inf", "-nan", "0x10", "1 2"}) {
    EXPECT_THROW(Parse::ToFloat(text), FormatError) << text;
  }
  EXPECT_THROW(Parse::ToInt("12.0"), FormatError);
  EXPECT_THROW(Parse::ToInt("2147483648"), OverflowError);
  EXPECT_THROW(Parse::ToFloat("1e60"), OverflowError);
}

TEST(ParseTest, Enumerations) {
  EXPECT_EQ(Parse::ToEnum<Side>(" right"), Side::Right);
  EXPECT_EQ(Parse::ToEnum<Side>("Left, Right"), Side{3});
  EXPECT_EQ(Parse::ToEnum<Side>("7"), Side{7});
  EXPECT_THROW(Parse::ToEnum<Side>("Left,"), ArgumentError);

  Side side = Side::Left;
  EXPECT_FALSE(EnumExtensions::TryParse(side, "right", side));
  EXPECT_EQ(side, Side{});
  EXPECT_TRUE(EnumExtensions::TryParse(side, "Right", side));
}

TEST(StringExtensionsTest, CaseAndBlanksCoverCyrillic) {
  using namespace StringExtensions;
  EXPECT_TRUE(EqualsIgnoreCase("ЁЖИК Tom", "ёжик tOM"));
  EXPECT_TRUE(ContainsIgnoreCase("Белка", "БЕЛ"));
  EXPECT_EQ(TrimStart("Ёж-ёж-", "ёж-", StringComparison::IgnoreCase), "ёж-");
  EXPECT_EQ(TrimEnd("a.TXT", ".txt"), "a.TXT");
  EXPECT_EQ(TrimEnd("a", "longer"), "a");
  EXPECT_EQ(ToUpper("я€𝄞"), "Я€𝄞");
  EXPECT_TRUE(IsBlank(" \t\u00a0"));
  EXPECT_FALSE(IsBlank(" я"));
  EXPECT_EQ(Characters::Decode("a\xD0"), U"a\uFFFD");
}

}  // namespace
}  // namespace Vyx::Generic
