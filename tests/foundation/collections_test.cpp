#include <set>

#include "foundation/generic/action_extensions.h"
#include "foundation/generic/argument_check.h"
#include "foundation/generic/dictionary_extensions.h"
#include "foundation/generic/int_extensions.h"
#include "foundation/generic/list_extensions.h"
#include "support/engine_test.h"

namespace Vyx::Generic {
namespace {

using namespace EnumerableExtensions;
using testing::ElementsAre;
using Numbers = std::vector<int>;

enum class Fruit { Apple = 2, Plum = 5, Rotten = -1 };
engine::EnumTable<Fruit> DescribeEnum(Fruit) {
  return {{Fruit::Rotten, "Rotten"}, {Fruit::Plum, "Plum"}, {Fruit::Apple, "Apple"}};
}

using CollectionsTest = testing_support::EngineTest;

TEST_F(CollectionsTest, SequencesAreLazyAndStartOver) {
  Numbers numbers{1};
  int calls = 0;
  const auto doubled = MaybeIEnumerable::Map(Prepend(Append(numbers, 3), 0), [&](int n) { return ++calls, n * 2; });
  numbers.push_back(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(ShowAsString(doubled), "[0,2,4,6]");
  EXPECT_EQ(MaybeIEnumerable::ByIndex(doubled, 3), 6);
  EXPECT_EQ(MaybeIEnumerable::ByIndex(doubled, 4), 0);
  EXPECT_THAT(IntExtensions::EnumerateTo(3, 1).ToList(), ElementsAre(3, 2, 1));
  EXPECT_THAT(IntExtensions::EnumerateTo(INT32_MAX, INT32_MAX).ToList(), ElementsAre(INT32_MAX));
}

TEST_F(CollectionsTest, FetchRemovesOnlyAsFarAsItIsEnumerated) {
  const auto isTwo = [](int n) { return n == 2; };
  Numbers list{1, 2, 2, 3};
  EXPECT_EQ(*ListExtensions::Fetch(list, isTwo).begin(), 2);
  EXPECT_THAT(list, ElementsAre(1, 2, 3));
  Numbers neighbours{2, 2, 1, 2};
  EXPECT_THAT(ListExtensions::Fetch(neighbours, isTwo).ToList(), ElementsAre(2, 2, 2));
  EXPECT_THAT(neighbours, ElementsAre(1));

  std::list<int> linked{2, 1, 2, 2};
  EXPECT_THAT(LinkedListExtensions::Fetch(linked, isTwo).ToList(), ElementsAre(2, 2, 2));
  EXPECT_THAT(linked, ElementsAre(1));
}

TEST_F(CollectionsTest, ShufflesKeepWithinTheirBounds) {
  Numbers list(20);
  ListExtensions::Fill(list, [](int index) { return index; });
  const Numbers ordered = list;
  ListExtensions::Shuffle(list, 5, 2);
  EXPECT_EQ(list, ordered);
  ListExtensions::Shuffle(list, 5, 100);
  EXPECT_NE(list, ordered);
  EXPECT_TRUE(std::equal(list.begin(), list.begin() + 5, ordered.begin()));
  EXPECT_EQ(Sort(list), ordered);
  std::set<int> lasts;
  for (int round = 0; round < 20; ++round) {
    ListExtensions::Shuffle(list, 5, 100);
    lasts.insert(list.back());
  }
  EXPECT_GT(lasts.size(), 1u) << "the last place takes part";

  Numbers empty;
  ListExtensions::Shuffle(empty, 1, 1);
  EXPECT_TRUE(ListExtensions::IsEmpty(empty));
}

TEST_F(CollectionsTest, SortsByKeyOrComparison) {
  std::array<std::string, 3> words{"1a", "0b", "1c"};
  EXPECT_THAT(Sort(words, [](const std::string& word) { return -word[1]; }), ElementsAre("1c", "0b", "1a"));
  EXPECT_THAT(Sort(Numbers{1, 3, 2}, [](int a, int b) { return b - a; }), ElementsAre(3, 2, 1));
  ArrayExtensions::StableSort(words, [](const auto& a, const auto& b) { return a[0] - b[0]; });
  EXPECT_THAT(words, ElementsAre("0b", "1a", "1c"));
}

TEST_F(CollectionsTest, Dictionaries) {
  using namespace DictionaryExtensions;
  auto ages = ToDictionary(std::vector{VyxTuple::New(Fruit::Apple, 1), VyxTuple::New(Fruit::Plum, 1)});
  EXPECT_EQ(GetKeyByValue(ages, 1), Fruit::Apple);
  ModifyOrAdd(ages, Fruit::Plum, 2);
  EXPECT_EQ(DictionaryExtensions::ShowAsString(ages), "[('Apple', '1'), ('Plum', '2')]");
  EXPECT_EQ(Fetch(ages, Fruit::Plum), 2);
  EXPECT_THROW(Fetch(ages, Fruit::Plum), KeyNotFoundError);
  EXPECT_THROW(GetKeyByValue(ages, 2), KeyNotFoundError);

  std::map<std::string, Numbers> lists;
  for (const int n : {1, 2}) ModifyOrAdd(lists, "a", n);
  EXPECT_EQ(DictionaryExtensions::ShowAsString(lists), "[('a', '[1,2]')]");

  const auto parity = [](int n) { return n % 2; };
  EXPECT_EQ(ToImmutableDictionary(Numbers{3, 4}, parity, std::negate())[1], -3);
  EXPECT_THROW(ToImmutableDictionary(Numbers{3, 5}, parity, parity), ArgumentError);
}

TEST_F(CollectionsTest, WeightedChoicesFollowTheirWeights) {
  std::map<int, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[RandomElement(Numbers{1, 0, 3}, std::identity())];
  EXPECT_EQ(counts[0], 0);
  EXPECT_NEAR(counts[3], 3000, 150);

  EXPECT_EQ(RandomIndex(Numbers{0, 0}, std::identity()), -1);
  EXPECT_EQ(RandomElement(Numbers{}), 0);
  EXPECT_EQ(RandomUtils::Enum<Fruit>([](Fruit fruit) { return fruit == Fruit::Plum; }), Fruit::Plum);
  EXPECT_THAT(RandomExtensions::DeclaredValues<Fruit>(), ElementsAre(Fruit::Apple, Fruit::Plum, Fruit::Rotten));
  EXPECT_THROW(RandomUtils::Range(2, 1), ArgumentError);

  const std::vector pairs{VyxTuple::New(7, 2), VyxTuple::New(8, 0), VyxTuple::New(9, 3)};
  const auto valueAt = [&](int x) { return RandomUtils::GetValueForRangeOrDefault(pairs, x); };
  EXPECT_THAT(MaybeIEnumerable::Map(IntExtensions::EnumerateTo(-1, 5), valueAt).ToList(),
              ElementsAre(0, 7, 7, 9, 9, 9, 0));
  EXPECT_THAT(RandomUtils::GetRandomWeightedValue(pairs), testing::AnyOf(7, 9));
}

TEST_F(CollectionsTest, AbsentValuesArePassedOn) {
  const Numbers* none = nullptr;
  const auto never = [](const auto&...) { return ADD_FAILURE(), 0; };
  EXPECT_FALSE(MaybeIEnumerable::ForEach(none, never));
  EXPECT_FALSE(MaybeIEnumerable::Map(none, never));
  EXPECT_FALSE(MaybeObjects::Do(none, never));
  EXPECT_FALSE(MaybeObjects::If(none, never));
  EXPECT_EQ(MaybeObjects::Return(none, never, 4), 4);
  EXPECT_FALSE(Sort(none));
  EXPECT_FALSE(ShowAsString(none));
  EXPECT_EQ(MaybeIDictionary::ByKey(static_cast<std::map<int, int>*>(nullptr), 1, 5), 5);
  EXPECT_EQ(ShowAsString(std::vector<std::optional<int>>{1, {}, 3}, "-", "", ""), "1--3");
  ActionExtensions::Dispatch(std::function<void(int)>(), 1);
}

TEST_F(CollectionsTest, ChecksThrowOrLog) {
  const int* none = nullptr;
  const auto positive = [](int n) { return n > 0; };
  EXPECT_THROW(ArgumentCheck::CheckNull(none, FormatError("")), FormatError);
  EXPECT_THROW(ArgumentCheck::Check(-1, positive, [](int) { return OverflowError(""); }), OverflowError);
  EXPECT_THROW(AggregateBools(std::vector<bool>()), InvalidOperationError);
  EXPECT_THROW(IntExtensions::Times(0, std::function<void()>()), ArgumentNullError);

  EXPECT_FALSE(ArgumentCheck::CheckNull(none, "no hat", engine::Node::Create("Bear")));
  EXPECT_EQ(ArgumentCheck::Check(-1, positive, [](int n) { return std::to_string(n); }), -1);
  EXPECT_THAT(problems, ElementsAre("no hat (Bear)", "-1"));

  EXPECT_THAT([] { Assert::Is(false, "boom"); }, testing::ThrowsMessage<std::runtime_error>(testing::MatchesRegex(
                                                     R"(ASSERT : boom \(at .*collections_test.cpp:[0-9]+\))")));
}

}  // namespace
}  // namespace Vyx::Generic
