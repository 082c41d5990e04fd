/*
 * Tests object pools, the template locator, pooled effects, template placeholders and a packed
 * texture, using templates mounted from text. A pool hands out instances through Pop, takes them
 * back through Push and keeps idle ones below a heap node of its own. That node becomes the last
 * scene root when the pool is made, which is how the tests reach it. Diary records the pool
 * callbacks, and virtual frames are stepped wherever work finishes later.
 */
#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "foundation/engine_support/compact_texture.h"
#include "foundation/engine_support/template_fx.h"
#include "foundation/engine_support/template_ref.h"
#include "foundation/module.h"
#include "support/engine_test.h"

namespace Vyx::Engine {

namespace {

using namespace ObjectPool;
using testing::ElementsAre;
using testing::HasSubstr;

// Writes one character for each callback, so order and number can be checked together: "i+-+" is
// initialised, activated, deactivated, activated again.
struct Diary : PoolBehaviour {
  void OnInitialize() override { notes += 'i'; }
  void OnActivate() override { notes += '+'; }
  void OnDeactivate() override { notes += '-'; }
  std::string notes;
};

class TemplatesTest : public testing_support::EngineTest {
 protected:
  TemplatesTest() {
    RegisterTypes(TypeRegistry::Instance());
    TypeRegistry::Instance().Add<Diary>();
    // The ball's scale of 3 lets a test see that an instance gets its scale from its place and not
    // from the template. The puff's state lasts one second and loops.
    Mount({{"ball.template", "{name: Ball, scale: 3, Diary: {}}"},
           {"card.template", "{name: Card, UiRect: {size: [5, 5]}}"},
           {"puff.template",
            "{name: Puff, TemplateFX: {}, Animator: {states: {Go: {length: 1, loop: true, x: [0, 1]}}}}"}});
  }

  static Node& Template(std::string_view name) { return *Use<Scenes>().Template(name); }
};

TEST_F(TemplatesTest, APoolReusesLivingInstancesLastInFirstOut) {
  PoolManager pool;
  Node& ball = Template("ball");
  const Pooled first = pool.Pop(ball), second = pool.Pop(ball), third = pool.Pop(ball);
  // The second push of the same object is ignored, which is why its notes hold a single "-". The
  // stack is then first, second, third from the bottom; with third destroyed, Pop skips it and
  // gives second, then first.
  for (const Pooled& out : {first, second, second, third}) pool.Push(*out->Instance());
  EXPECT_FALSE(first->Instance()->IsActive());
  Destroy(third->Instance());
  EXPECT_EQ(pool.Pop(ball), second);
  EXPECT_EQ(pool.Pop(ball), first);
  EXPECT_EQ(second->Instance()->Require<Diary>().notes, "i+-+");
  EXPECT_TRUE(second->Instance()->IsActive());
  // The template itself did not come out of this pool, so the push is logged and refused.
  pool.Push(ball);
  EXPECT_THAT(problems, ElementsAre(HasSubstr("Object is not registered")));
}

TEST_F(TemplatesTest, PreloadingTopsUpAndClearingForgets) {
  PoolManager pool;
  const Ref<Node> heap = Use<Scenes>().Roots().back();
  // The counts are totals, not additions: 2 and then 5 for the same template leave 5 instances,
  // not 7.
  pool.PreloadStacks({{Template("ball"), 9, 2}, {Template("ball"), 9, 5}});
  EXPECT_EQ(heap->ChildCount(), 5u);
  const Pooled out = pool.Pop(Template("ball"));
  pool.Clear(true);
  Step();
  EXPECT_EQ(heap->ChildCount(), 0u);
  EXPECT_FALSE(pool.IsObjectRegistered(*out->Instance()));
  // The handle can still be pushed after the pool has forgotten its instance. With these flags the
  // node is set to local x -1024.
  pool.Push(out, false, true);
  EXPECT_EQ(out->Instance()->LocalPosition().x, -1024);
}

TEST_F(TemplatesTest, AFakePoolMakesEveryInstanceAfreshAndDestroysWhatComesBack) {
  FakePoolManager pool;
  Node& ball = Template("ball");
  Node& shelf = Node::Create("Shelf");
  // Counted after the shelf and before any Pop, so that the last check can show that neither the
  // idle instance nor the preload left a root behind.
  const size_t roots = Use<Scenes>().Roots().size();
  const Pooled placed = pool.Pop(ball, {1, 2, 3}, &shelf), idle = pool.Pop(ball, false);
  ASSERT_NE(placed->Instance(), idle->Instance());
  EXPECT_EQ(placed->Instance()->Parent(), &shelf);
  EXPECT_EQ(placed->Instance()->LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(placed->Instance()->LocalScale(), Vec3(1));
  // Nothing is initialised, and only the activated one hears of it.
  EXPECT_EQ(placed->Instance()->Require<Diary>().notes, "+");
  EXPECT_EQ(idle->Instance()->Require<Diary>().notes, "");
  EXPECT_TRUE(placed->Active() && !idle->Active());
  EXPECT_TRUE(pool.IsObjectRegistered(ball));

  pool.Push(*placed->Instance());
  pool.Push(idle);
  // The handles count as dead at once, while the child and root counts are read only after a frame
  // has passed.
  EXPECT_FALSE(placed->IsAlive() || idle->IsAlive());
  // Preloading does nothing in this pool; four balls would change the root count below.
  pool.PreloadStacks({{ball, 4, 4}});
  Step();
  EXPECT_EQ(shelf.ChildCount(), 0u);
  EXPECT_EQ(Use<Scenes>().Roots().size(), roots);
  EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(TemplatesTest, AnAsyncPreloadFillsOneStackAFrameAndStopsWithItsPool) {
  OpenScene(R"(
- name: Wants
  PoolPreloadInterface:
    PreloadData: [{Original: "@ball", Capacity: 9, ObjectCount: 2}, {Original: "@card", Capacity: 9, ObjectCount: 3}]
)");
  const IPreloadDataSource& wants = FindNode("Wants")->Require<PoolPreloadInterface>();
  // Held in an optional so that the pool can be destroyed in the middle of a preload.
  std::optional<PoolManager> pool(std::in_place);
  const Ref<Node> heap = Use<Scenes>().Roots().back();
  const TaskHandle preload = Start(AppLifetime(), pool->PreloadStacksAsync(wants.GetPoolPreloadData()));
  // The first stack is filled inside Start itself, the 3 cards follow one frame later, and the
  // task needs another frame to end.
  EXPECT_EQ(heap->ChildCount(), 2u);
  Step();
  EXPECT_EQ(heap->ChildCount(), 5u);
  EXPECT_TRUE(preload.IsRunning());
  Step();
  EXPECT_FALSE(preload.IsRunning());

  const TaskHandle cut =
      Start(AppLifetime(), pool->PreloadStacksAsync({{Template("puff"), 1, 1}, {Template("ball"), 9, 7}}));
  // The puff stack is done and the 7 balls are still due. The waiting task has to end without
  // touching the destroyed pool and without letting an exception escape.
  pool.reset();
  Step(2);
  EXPECT_FALSE(cut.IsRunning());
  EXPECT_FALSE(heap);
  EXPECT_THAT(escaped, testing::IsEmpty());
}

TEST_F(TemplatesTest, ALocatorLoadsTheFirstPathThatHoldsTheName) {
  Mount({{"Toys/blue_ball.template", "{name: BlueBall}"}, {"Toys/red_ball.template", "{name: RedBall}"}});
  auto& locator = Node::Create("Locator").Add<TemplateUtils::ResourcesTemplateLocator>();
  locator.TemplatePaths = {"Toys/blue_ball", "Toys/red_ball"};
  // A name matches any part of a path, and the list order decides: "_ball" is in both paths, so
  // the blue one wins. Case counts, so "Red" matches nothing; a miss gives an empty result and one
  // logged problem.
  for (const auto& [name, found] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
           {"red", "RedBall"}, {"_ball", "BlueBall"}, {"Toys/red_ball", "RedBall"}, {"Red", ""}, {"green", ""}}) {
    const Ref<Node> loaded = locator.GetTemplate(name);
    EXPECT_EQ(loaded ? loaded->name : "", found) << name;
  }
  EXPECT_THAT(problems, ElementsAre(HasSubstr("'Red'"), HasSubstr("'green'")));
}

TEST_F(TemplatesTest, AnEffectReturnsToItsPoolAfterEveryPlay) {
  int finished = 0;
  for (int play = 1; play <= 2; ++play) {
    auto& effect = PoolManagerSingleton::Pop(Template("puff"))->Instance()->Require<TemplateFX>();
    // Lives for one pass only, so a handler from the first play cannot count the second.
    const auto connection = effect.FinishedPlaying.Connect([&](TemplateFX&) { ++finished; });
    effect.Play(PoolManagerSingleton::Instance());
    Wait(0.8f);
    EXPECT_EQ(finished, play - 1);
    // The first play ends by itself: 0.8 + 0.4 seconds pass the one-second state, although it
    // loops. The second is stopped at 0.8 and must report at once.
    play == 1 ? Wait(0.4f) : effect.Stop(true);
    EXPECT_EQ(finished, play);
    EXPECT_FALSE(effect.GetNode().IsActive());
  }
}

TEST_F(TemplatesTest, APlaceholderHandsOverItsNameAndPlace) {
  OpenScene(R"(
- name: Box
  UiRect: {size: [100, 100]}
  children:
    - {name: Toy, position: [1, 2], TemplateRef: "@ball"}
    - {name: Sign, UiRect: {size: [20, 30], at: [4, 0]}, TemplateRef: "@card"}
    - {name: Later, active: false, TemplateRef: "@puff"}
    - {name: Broken, TemplateRef: {}}
)");
  // Placeholders give way to their templates within a frame.
  Step();
  EXPECT_TRUE(FindNode("Box/Toy")->Get<Diary>());
  EXPECT_EQ(FindNode("Toy")->LocalPosition().y, 2);
  // The placeholder's scale of 1 wins over the template's 3.
  EXPECT_EQ(FindNode("Toy")->LocalScale().x, 1);
  // The placeholder's rectangle wins too: centre 4 plus half of width 20 is 14. The card's own
  // width of 5 would give 6.5.
  EXPECT_EQ(FindNode("Sign")->Require<UiRect>().OffsetMax().x, 14);
  EXPECT_EQ(TemplateUtils::TemplateRef::FindComponentInChildren<TemplateFX>(*FindNode("Box"))->Name(), "Later");
  // Toy, Sign and Later remain. Broken names no template, so it is logged and removed.
  EXPECT_EQ(FindNode("Box")->ChildCount(), 3u);
  EXPECT_THAT(problems, ElementsAre("Box/Broken : can't create instance!"));
}

TEST_F(TemplatesTest, AShortAlphaPlaneIsLeftOut) {
  const auto topRightAlpha = [](const Bytes& alpha) {
    Reader reader;
    const Bytes colours = Image({2, 2}, {9, 9, 9, 255}).EncodePng();
    return ReadAs<CompactTexture>(Value::Map({{"_rgbData", colours}, {"_alphaData", alpha}}), reader)
        .LoadImage()
        .At(1, 1)
        .a;
  };
  // The plane holds one byte for each of the 4 pixels, and the top right pixel takes the last.
  // With 3 bytes the whole plane is left out and the alpha of 255 from the colour image stays.
  EXPECT_EQ(topRightAlpha("\1\2\3\4"), 4);
  EXPECT_EQ(topRightAlpha("\1\2\3"), 255);
  EXPECT_THAT(problems, ElementsAre("Can't load alpha channel"));
}

}  // namespace

}  // namespace Vyx::Engine
