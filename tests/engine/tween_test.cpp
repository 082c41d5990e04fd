/*
 * Runs tweens on one node in virtual time and checks where they end, how they chain in a task, how
 * a yoyo returns and what killing one does to those who wait for it.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public testing_support::EngineTest {
 protected:
  Ref<Node> node = Node::Create("Mover");
};

TEST_F(TweenTest, EveryEaseEndsExactlyOnTarget) {
  for (const auto& [ease, name] : EnumValues<Ease>()) {
    // Measured from where the last ease ended, so one that stops even slightly off its target is
    // caught by the exact comparison below.
    const Vec3 target = node->Position() + Vec3(0.1f, 7.3f, 0);
    TweenMove(*node, target, 0.33f).With(ease);
    Wait(0.4f);
    EXPECT_EQ(node->Position(), target) << name;
    EXPECT_NEAR(Eased(ease, 0.9999f), 1, 0.02) << name;
  }
}

TEST_F(TweenTest, AwaitedTweensFormASequenceThatDiesWithItsTask) {
  Object owner;
  Start(owner, [&]() -> Task<> {
    // By speed, 6 units at 3 a second take 2 seconds. After the delay of 1, the node is halfway at
    // second 2.
    co_await TweenMove(*node, {6, 0, 0}, 3).BySpeed().With(Ease::Linear).Delay(1);
    co_await All(TweenJump(*node, {8, 0, 0}, 5, 1, 2), TweenPunchScale(*node, Vec3(1), 0.5f));
  });
  Wait(2);
  EXPECT_NEAR(node->Position().x, 3, 0.01);
  Wait(2);
  owner.StopTasks();
  Wait(5);
  // Stopped one second into a jump of two, the node stays at the top of its arc: x halfway from 6
  // to 8, y at the full height of 5.
  EXPECT_LT(glm::distance(node->Position(), Vec3(7, 5, 0)), 0.05);
  EXPECT_EQ(node->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, AYoyoComesBack) {
  TweenScale(*node, Vec3(3), 1).With(Ease::Linear).Loops(2, LoopKind::Yoyo);
  Wait(1.25f);
  // A quarter of the way back from 3 to 1.
  EXPECT_NEAR(node->LocalScale().x, 2.5, 0.01);
  Wait(1);
  EXPECT_EQ(node->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, AKilledTweenNeverCompletesButItsWaitEnds) {
  std::vector<bool> results;
  const auto await = [&](Tween tween) -> Task<> { results.push_back(co_await tween); };
  Start(AppLifetime(), await(TweenScale(*node, Vec3(2), 0.5f).OnComplete([&] {
          KillTweens(*node);
          EXPECT_FALSE(IsTweening(*node));
        })));
  Start(AppLifetime(), await(TweenMove(*node, Vec3(1), 1).OnComplete([] { FAIL(); })));
  Wait(2);
  Start(AppLifetime(), await(TweenMove(*node, Vec3(9), 1).OnComplete([] { FAIL(); })));
  Destroy(node);
  Wait(2);
  // Killing from the completion callback doesn't undo that completion. The other two waits end
  // with false, one through KillTweens and one with the node.
  EXPECT_THAT(results, testing::ElementsAre(true, false, false));
}

}  // namespace
}  // namespace engine
