/*
 * Checks coroutine tasks and signals: when a task starts, what cancels it, how All and Any combine
 * waits, and where an exception ends up. Tasks write marks into a trace string, and a "~" is added
 * whenever the locals of a started Note are destroyed, so a finished task leaves "a~" and a
 * cancelled one only "~".
 */
#include "engine/core/waits.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TaskTest : public testing_support::EngineTest {
 protected:
  struct Farewell {
    ~Farewell() { trace += "~"; }
    std::string& trace;
  };

  Task<int> Note(float seconds, char mark) {
    const Farewell farewell{trace};
    co_await Seconds(seconds);
    trace += mark;
    co_return mark;
  }

  // Declared before owner and so destroyed after it, which lets a task that ends with its owner
  // still write here.
  std::string trace;
  Object owner;
};

TEST_F(TaskTest, StartsOnlyWhenAwaitedAndPassesItsResultOn) {
  // Never awaited, so its body never begins and it leaves neither a mark nor a "~".
  Task<int> unstarted = Note(0, 'x');
  Start(owner, [&]() -> Task<> { trace += std::to_string(co_await Note(1, 'a')); });
  // One second is 60 frames, so nothing may happen before the sixtieth.
  Step(59);
  EXPECT_EQ(trace, "");
  Step();
  EXPECT_EQ(trace, "a~97");
}

TEST_F(TaskTest, GoesWithItsHandleOrItsOwner) {
  Node& node = Node::Create("Owner");
  Start(node, AsTask(Note(1, 'a')));
  ScopedTask scoped = Start(owner, AsTask(Note(1, 'b')));
  // Replacing the handle cancels b, which gives the first "~". The second is a, going with its
  // node.
  scoped = Start(owner, AsTask(Note(1, 'c')));
  Destroy(node);
  Wait(2);
  EXPECT_EQ(trace, "~~c~");
}

TEST_F(TaskTest, CancelledFromInsideRunsToItsNextWaitOnly) {
  TaskHandle self;
  const auto inner = [&]() -> Task<> {
    const Farewell farewell{trace};
    // Without this wait the task would run before Start has returned, while self is still empty.
    co_await NextFrame();
    self.Cancel();
    trace += "still";
  };
  self = Start(owner, [&]() -> Task<> {
    co_await inner();
    trace += "never";
  });
  Step(3);
  // After Cancel the inner task runs on to its end, but the outer one isn't resumed.
  EXPECT_EQ(trace, "still~");
  EXPECT_FALSE(self.IsRunning());
}

TEST_F(TaskTest, AllWaitsForTheLastAndAnyCancelsTheRest) {
  Signal<int> signal;
  Start(owner, [&]() -> Task<> {
    co_await All(Note(2, 'b'), Note(1, 'a'), Frames(0));
    // The signal is second, so Any gives 1 and the cancelled Note leaves a bare "~".
    trace += std::to_string(co_await Any(Note(9, 'x'), signal));
    trace += std::to_string(co_await signal);
    // Frames(0) is done at once, so Note isn't even begun: no "~" follows the 0.
    trace += std::to_string(co_await Any(Frames(0), Note(0, 'x')));
  });
  Wait(3);
  signal.Raise(7);
  // Raised right after 7, so the task must already be waiting again when that call returns.
  signal.Raise(8);
  Wait(10);
  EXPECT_EQ(trace, "a~b~~180");
}

TEST_F(TaskTest, AnExceptionPassesThroughGroupsAndIsLoggedWithTheOwner) {
  Start(Node::Create("Owner"), All(Note(5, 'x'), Until([]() -> bool {
                                     if (FrameCount() > 1) throw std::runtime_error("broken");
                                     return false;
                                   })));
  Wait(6);
  EXPECT_EQ(trace, "~");
  EXPECT_THAT(std::exchange(escaped, {}), ElementsAre(HasSubstr("Owner: broken")));
}

TEST(Signal, HandlersMayChangeItDuringARaise) {
  auto signal = std::make_unique<Signal<>>();
  auto owner = std::make_unique<Object>();
  std::string trace;
  Connection second, late;
  const Connection first = signal->Connect([&] {
    trace += "1";
    second.Disconnect();
    // A handler added during a raise isn't called in it. On the second raise this assignment also
    // drops the connection made in the first, so "L" never appears.
    late = signal->Connect([&] { trace += "L"; });
  });
  second = signal->Connect([&] { trace += "2"; });
  signal->Connect(*owner, [&] { trace += "o"; });
  signal->Raise();
  owner.reset();
  // Destroys the signal in the middle of its own raise, after which the next handler must not be
  // called.
  const Connection killer = signal->Connect([&] { signal.reset(); });
  const Connection after = signal->Connect([&] { trace += "never"; });
  signal->Raise();
  EXPECT_EQ(trace, "1o1");
}

}  // namespace
}  // namespace engine
