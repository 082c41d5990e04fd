/*
 * Tests small helpers that need no scene: ranges, string identifiers, a multi-value dictionary, a
 * shared lock, event dispatch and a switch over types. Several of them work by side effects, such
 * as a value leaving its dictionary when fetched, so the order of the calls within a test matters.
 * Callback order is recorded in a string or a list and compared as a whole.
 */
#include "foundation/generic/dispatch_priority.h"
#include "foundation/generic/event_throttler.h"
#include "foundation/generic/multi_lock.h"
#include "foundation/generic/multi_value_dictionary.h"
#include "foundation/generic/range.h"
#include "foundation/generic/string_id.h"
#include "foundation/generic/type_switch.h"
#include "foundation/generic/utils.h"
#include "support/engine_test.h"

namespace Vyx::Generic {

namespace {

using testing::ElementsAre;

TEST(RangeTest, ParsesEveryFormAndRefusesTheRest) {
  // Bounds may come in either order and are sorted, a single number is both bounds, and extra
  // brackets are dropped. A dash also separates, so "-3" alone is refused, while a negative bound
  // works with a semicolon.
  const std::tuple<const char*, int, int> cases[] = {{"(5;1)", 1, 5}, {"3-7", 3, 7}, {"4", 4, 4}, {"((-3;4))", -3, 4}};
  for (const auto& [text, lower, upper] : cases) {
    EXPECT_EQ(Range::Parse(text).Lower, lower) << text;
    EXPECT_EQ(Range::Parse(text).Upper, upper) << text;
  }
  for (const char* bad : {"-3", "1;2;3", "", "()"}) EXPECT_THROW(Range::Parse(bad), FormatError) << bad;
  EXPECT_EQ(FloatRange::Parse("2-0,5").ToString(), "(0.5;2)");
  // Ends are inclusive: 1 to 3 and 3 to 4 share the value 3, but 3.01 is already outside.
  EXPECT_TRUE(FloatRange(3, 1).Intersect({3, 4}));
  EXPECT_FALSE(FloatRange(3, 1).Intersect({3.01f, 4}));
}

TEST(StringIDTest, KeepsTheFirstSpelling) {
  const StringID first(" Лиса ");
  const int size = StringID::RegistrySize();
  // Case and outer spaces do not count in the comparison, while ToString keeps the spelling that
  // was registered first. Blank text, with Unicode spaces included, equals the default identifier
  // and adds nothing to the registry.
  EXPECT_TRUE(StringID("ЛИСА") == first);
  EXPECT_EQ(StringID("ЛИСА").ToString(), " Лиса ");
  EXPECT_EQ(first.ToLowcaseString(), "лиса");
  EXPECT_TRUE(StringID("  ") == StringID());
  EXPECT_TRUE(StringID("\u00A0\u3000") == StringID());
  EXPECT_EQ(StringID::RegistrySize(), size);
}

TEST(MultiValueDictionaryTest, TheLastValueTakesItsKeyAlong) {
  MultiValueDictionary<std::string, int> values;
  for (const int value : {1, 2}) values.Add("k", value);
  // Fetching also removes. After 1 and 2 have been taken the key itself is gone, so FetchAll
  // throws and does not return an empty list.
  EXPECT_EQ(values.FetchFirst("k"), 1);
  EXPECT_EQ(values.FetchFirst("k"), 2);
  EXPECT_THROW(values.FetchAll("k"), KeyNotFoundError);
}

TEST(MultiLockTest, ChangesWithItsFirstAndLastOwner) {
  MultiLock lock;
  engine::Object a;
  auto b = std::make_unique<engine::Object>();
  std::vector<bool> changes;
  lock.Changed.Connect(a, [&](bool held) { changes.push_back(held); });
  EXPECT_TRUE(lock.Lock(a));
  // Lock and Unlock return true only when the lock as a whole changes, so a repeated or second
  // owner gives false.
  EXPECT_FALSE(lock.Lock(a));
  EXPECT_FALSE(lock.Lock(*b));
  EXPECT_FALSE(lock.Unlock(a));
  // This owner dies without unlocking and must not hold the lock for ever: the next Unlock(a)
  // releases it and raises the second change.
  b.reset();
  EXPECT_TRUE(lock.IsLocked());
  EXPECT_TRUE(lock.Unlock(a));
  EXPECT_THAT(changes, ElementsAre(true, false));
  EXPECT_THROW(lock.Lock(nullptr), ArgumentNullError);
}

TEST(CallbacksTest, AThrottlerDropsWhatComesTooSoon) {
  EventThrottling::EventThrottler<int> throttler(1);
  std::vector<int> passed;
  const auto connection = throttler.Dispatched.Connect([&](int n) { passed.push_back(n); });
  for (int n = 1; n <= 5; ++n) {
    throttler.HandleEvent(n);
    throttler.Update(0.6f);
  }
  // Time counts from construction, so events 1 and 2 come at 0 and 0.6 and are dropped. Event 3
  // comes at 1.2 and restarts the count, 4 is again at 0.6, and 5 passes. Dropped events are not
  // sent later.
  EXPECT_THAT(passed, ElementsAre(3, 5));
}

TEST(CallbacksTest, PrioritiesOrderTheHandlersUntilOneHandles) {
  std::string calls;
  const auto note = [&](char name) {
    return [&calls, name](char wanted) {
      calls += name;
      return name == wanted;
    };
  };
  const DispatchPriorityExtensions::Event<bool(char)> event{
      {note('A')}, {note('B'), {-1}}, {note('C'), {5}}, {note('D')}};
  EXPECT_FALSE(DispatchPriorityExtensions::PriorityDispatch(event, 'x'));
  EXPECT_TRUE(DispatchPriorityExtensions::PriorityDispatch(event, 'A'));
  // Lower numbers run first and equal ones keep their listed order: nobody handles 'x', which
  // gives BADC. For 'A' the dispatch stops as soon as A returns true, which adds BA.
  EXPECT_EQ(calls, "BADCBA");
}

TEST(CallbacksTest, AOnceSurvivesItsOwnRemoval) {
  int heard = 0;
  std::function<void(int)> event;
  // The removal clears the very std::function that is being called, so the handler and its
  // argument have to outlive it.
  event = Once::Action([&](const auto&) { event = nullptr; }, std::function([&](int n) { heard = n; }));
  event(7);
  EXPECT_EQ(heard, 7);
  EXPECT_FALSE(event);
}

TEST(TypeSwitchTest, ABaseCaseIsGivenTheSwitchedType) {
  using namespace TypeSwitch;
  const std::type_info* seen = nullptr;
  const std::vector cases{Case<std::logic_error>([&](const RuntimeType& type) { seen = type.info; }),
                          Default([&] { seen = &typeid(void); })};
  Do(Of<ArgumentError>(), cases);
  // The logic_error case accepts the derived ArgumentError and is told the derived type, not its
  // own. FormatError matches no case and falls to Default, marked here by typeid(void).
  EXPECT_TRUE(*seen == typeid(ArgumentError));
  Do(Of<FormatError>(), cases);
  EXPECT_TRUE(*seen == typeid(void));
}

}  // namespace

}  // namespace Vyx::Generic
