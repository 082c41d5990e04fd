#include "foundation/engine_support/animator_state_handler.h"

#include "engine/core/type.h"
#include "foundation/generic/errors.h"
#include "foundation/module.h"
#include "support/engine_test.h"

namespace Vyx::Engine {
namespace {

constexpr auto kIdle = "Base Layer.Idle";
constexpr auto kJump = "Base Layer.Jump";

class AnimatorStateHandlerTest : public testing_support::EngineTest {
 public:
  void Count() { ++counted; }

 protected:
  AnimatorStateHandlerTest() {
    RegisterTypes(TypeRegistry::Instance());
    OpenScene(R"(
      - name: Hare
        Animator:
          fade: 0.2
          states:
            Idle: {length: 1, loop: true, on: {Go: Jump}}
            Jump: {length: 1, tag: Air, behaviours: [RootMotionStateEnterBehaviour]})");
    animator = FindFirst<Animator>();
    handler.emplace(animator);
  }

  AnimationHandler Note(const char* word) {
    return [this, word] { notes += word; };
  }
  // Gives the notes of that time.
  std::string Run(float seconds) {
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
      Step();
      handler->Update();
    }
    return std::exchange(notes, {});
  }

  Ref<Animator> animator;
  std::optional<AnimatorStateHandler> handler;
  std::string notes;
  int counted = 0;
};

TEST_F(AnimatorStateHandlerTest, TheNextStateIsEnteredWhenItsTransitionStarts) {
  handler->AddEnterHandler(kIdle, Note("+idle "));
  handler->AddLeaveHandler(kIdle, Note("-idle "));
  handler->AddEnterHandler(kJump, Note("+jump "));
  handler->AddTaggedEnterHandler("Air", Note("+air "));
  const auto begun = handler->OnTransitionBegin.Connect([this](Animator&, int) { notes += "| "; });
  EXPECT_EQ(Run(0.1f), "+idle | ");
  EXPECT_FALSE((*handler)["Go"]);
  (*handler)["Go"] = true;
  EXPECT_EQ(Run(0.1f), "+air +jump | ");
  EXPECT_EQ(Run(0.2f), "-idle ");
  EXPECT_TRUE(animator->rootMotion);
}

TEST_F(AnimatorStateHandlerTest, AStateWithoutARecordIsEnteredOnlyOnceItIsCurrent) {
  handler->AddTaggedEnterHandler("Air", Note("+air"));
  Run(0.1f);
  (*handler)["Go"] = true;
  EXPECT_EQ(Run(0.1f), "");
  EXPECT_EQ(Run(0.2f), "+air");
}

TEST_F(AnimatorStateHandlerTest, TimedHandlersFireOnceInEachPass) {
  handler->AddHandler(kIdle, Note("a"), 0);
  handler->AddHandler(kIdle, Note("b"), 0.5f);
  handler->AddHandler(kIdle, Note("never"), 1);
  handler->AddHandler(kJump, Note("c"), 0.5f);
  handler->AddHandler(kJump, Note("d"), 1);
  EXPECT_EQ(Run(3.2f), "abababa");
  (*handler)["Go"] = true;
  EXPECT_EQ(Run(3), "cd");
}

TEST_F(AnimatorStateHandlerTest, AHandlerRemovedDuringADispatchIsSkipped) {
  const auto count = [this] {
    return AnimationHandler(static_cast<AnimatorStateHandlerTest&>(*this), &AnimatorStateHandlerTest::Count);
  };
  handler->AddHandlerEveryTick(kIdle, [&] {
    if (counted == 3) handler->RemoveHandler(kIdle, count());
  });
  handler->AddHandlerEveryTick(kIdle, count());
  EXPECT_TRUE(handler->HasHandler(kIdle, count()));
  Run(0.5f);
  EXPECT_EQ(counted, 3);
  EXPECT_FALSE(handler->HasHandler(kIdle, count()));
  EXPECT_THROW(handler->RemoveEnterHandler(kJump, count()), KeyNotFoundError);
}

TEST_F(AnimatorStateHandlerTest, CurvesSetTheSpeed) {
  handler.emplace(animator, std::vector<SpeedCurveParameters>{{kIdle, Curve::Linear({{0, 2}})}});
  Run(0.1f);
  EXPECT_EQ(animator->speed, 2);
  (*handler)["Go"] = true;
  Run(0.5f);
  EXPECT_EQ(animator->speed, 0);
}

}  // namespace
}  // namespace Vyx::Engine
