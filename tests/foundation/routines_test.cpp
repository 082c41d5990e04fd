#include "foundation/generic/routines/routine_executor.h"
#include "foundation/generic/routines/wait.h"
#include "support/engine_test.h"

namespace Vyx::Generic::Routines {

namespace {

using RoutinesTest = testing_support::EngineTest;

int StepsTaken(IRoutine& routine) {
  int steps = 1;
  while (routine.Advance() && steps < 100) ++steps;
  return steps;
}

TEST_F(RoutinesTest, ABreakEndsOnlyItsOwnSequence) {
  const StepsPtr inner = Steps([]() -> Body {
    co_yield Yield();
    co_yield Break::With(7);
    ADD_FAILURE();
  });
  Routine routine(Steps([&]() -> Body {
    co_yield inner;
    co_yield 5;
    co_yield Routines::Wait::Null();
    co_yield Routines::Wait::Counts(2);
  }));
  EXPECT_THROW(RoutineExecute::GetExitValue<int>(routine), InvalidOperationError);
  EXPECT_EQ(StepsTaken(routine), 4);
  EXPECT_EQ(RoutineExecute::GetExitValue<int>(routine), 7);
}

TEST_F(RoutinesTest, AParentWaitsForTheChildrenThatItDidNotStop) {
  const RoutinePtr endless = AsRoutine(Routines::Wait::While([] { return true; }));
  Routine routine(Steps([&]() -> Body {
    co_yield Parallel::Start(endless);
    co_yield Parallel::Stop(endless);
    co_yield Parallel::Start(Routines::Wait::Counts(3));
  }));
  EXPECT_EQ(StepsTaken(routine), 4);
}

TEST_F(RoutinesTest, SetsRunTogetherAndQueuesInTurn) {
  RoutinesSet set(std::vector{Routines::Wait::Counts(2), Routines::Wait::Counts(3)});
  RoutinesQueue queue(std::vector{Routines::Wait::Counts(2), Routines::Wait::Null(), Routines::Wait::Counts(3)});
  EXPECT_EQ(StepsTaken(set), 4);
  EXPECT_EQ(StepsTaken(queue), 6);
}

TEST_F(RoutinesTest, TheExecutorGoesOnAcrossSceneLoads) {
  EXPECT_THROW(RoutineExecutor::Instance(), engine::EmptyRefError);
  engine::Node::Create("Executor").Add<RoutineExecutor>();
  // A routine that is handed over is wrapped, and the wrapper's first step is taken at once.
  const auto body = std::make_shared<Routine>(Routines::Wait::Seconds(1));
  const RoutinePtr routine = RoutineExecutor::StartNewRoutine(body);
  EXPECT_NE(routine, body);
  EXPECT_TRUE(body->IsStarted());
  OpenScene("- name: Other");
  Wait(0.9f);
  EXPECT_FALSE(routine->IsFinished());
  Wait(0.2f);
  EXPECT_TRUE(routine->IsFinished());
}

}  // namespace

}  // namespace Vyx::Generic::Routines
