/*
 * Runs a dependency container against small local types and scenes written as text. The tests
 * register types, singletons, instances, scene paths or resources under a type and an optional
 * name, then resolve them and look at the object or at the exact wording of the failure. Container
 * is used directly in most tests, while SceneObjectBuilder is the route by which scene objects get
 * injected as they are created. Scene lookups go through SceneDependentCache, so tests that rename
 * nodes or want a new search clear it first. Messages that are logged rather than thrown are
 * compared through the problems list of the base fixture.
 */
#include "foundation/scene_di/scene_object_builder.h"
#include "support/engine_test.h"

namespace injected {

using namespace SceneDI;
using testing::ElementsAre;
using testing::HasSubstr;

struct IScore {
  virtual ~IScore() = default;
};

// Counts its callbacks, so that a test can tell a singleton injected once from one injected on
// each resolve, and a child container disposed once from one disposed twice.
struct Score : Object, IScore, IDependent {
  void OnInjected() override { ++injections; }
  void OnDispose() override { ++disposals; }

  int injections = 0;
  int disposals = 0;
};

// The name given to Inject is the one that error messages show, as in "injected.Round.Score".
struct Round : Object {
  static void Describe(Type<Round>& type) { type.Inject("Score", &Round::score); }
  Ref<IScore> score;
};

struct Player : SceneObject, IDependent {
  static void Describe(Type<Player>& type) { type.Inject("Round", &Player::round); }
  void OnInjected() override { ++injections; }
  void OnDispose() override {}

  // Owned here, whereas Watcher holds its Round by Ref. A Round registered with RegisterType is
  // made anew for each request, so its receiver has to own it.
  std::shared_ptr<Round> round;
  int injections = 0;
};

struct Watcher : Object {
  static void Describe(Type<Watcher>& type) { type.Inject("Round", &Watcher::round, "final"); }
  Ref<Round> round;
};

struct Prop : Component, IScore {};
struct SpecialProp : Prop {};

// Throws a plain runtime_error, which the container has to turn into a ContainerException with the
// dependency path added.
struct Faulty : Object, IScore {
  Faulty() { throw std::runtime_error("boom"); }
};

class SceneDiTest : public testing_support::EngineTest {
 protected:
  SceneDiTest() { TypeRegistry::Instance().Add<Player, Watcher, Prop, SpecialProp>(); }

  // Catches ContainerException only, so any other exception still fails the test. An action that
  // succeeds gives "no failure", which then shows up in the comparison.
  static std::string FailureOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const ContainerException& error) {
      return error.what();
    }
    return "no failure";
  }

  Container container;
};

TEST_F(SceneDiTest, TypesAreMadeAnewAndSingletonsOnce) {
  container.RegisterSingleton<IScore, Score>().RegisterType<Round>();
  const auto first = container.Resolve<Round>();
  const auto second = container.Resolve<Round>();
  EXPECT_NE(first.Get(), second.Get());
  // Two different Rounds share one Score, and its count of 1 shows that the second resolve did not
  // inject the singleton again.
  EXPECT_EQ(first->score, second->score);
  EXPECT_EQ(first->score.As<Score>()->injections, 1);
}

TEST_F(SceneDiTest, KeysAreExact) {
  Score score;
  // A null instance is still a registration: resolving Round gives an empty result and does not
  // throw. The Score object is known only as IScore, so looking up its own class finds nothing.
  container.RegisterInstance<IScore>(score).RegisterInstance<Round>(nullptr);
  EXPECT_EQ(container.Resolve<IScore>().Get(), &score);
  EXPECT_FALSE(container.Resolve<Round>());
  EXPECT_FALSE(container.TryResolve<Score>());
  // A lookup with a name does not fall back on the registration made without one.
  EXPECT_EQ(FailureOf([&] { container.Resolve<IScore>(""); }),
            "Can't resolve type injected.IScore registered with name \"\"");
}

TEST_F(SceneDiTest, FailuresNameEveryLevelAndAreNotRetried) {
  container.RegisterSingleton<Round>("final");
  Watcher watcher;
  EXPECT_EQ(FailureOf([&] { container.BuildUp(watcher); }),
            "Can't resolve type injected.IScore for injected.Round.Score for injected.Watcher.Round");
  // The singleton Round made during the failed attempt is kept with its score still empty, so the
  // second BuildUp succeeds quietly. Whoever ignores the first exception gets a half-filled
  // object.
  container.BuildUp(watcher);
  EXPECT_FALSE(watcher.round->score);

  container.RegisterType<IScore, Faulty>().RegisterType<Round>();
  EXPECT_EQ(FailureOf([&] { container.Resolve<Round>(); }), "boom while resolving injected.Round.Score");

  // Registering the same key again replaces Faulty. Score is now made anew for each request, and
  // Round::score is a Ref that cannot own it, hence the refusal.
  container.RegisterType<IScore, Score>();
  EXPECT_THAT(FailureOf([&] { container.Resolve<Round>(); }), HasSubstr("needs a shared_ptr"));
}

TEST_F(SceneDiTest, ActiveChildrenWinUntilTheyAreDisposed) {
  const auto level = std::make_shared<Container>();
  level->RegisterSingleton<Score>().RegisterChildContainer<Container>("bonus");
  container.RegisterSingleton<Score>().RegisterChildContainer("level", level);
  const auto own = container.Resolve<Score>();

  container.ActivateChildContainer("level");
  const auto levels = container.Resolve<Score>();
  EXPECT_NE(levels.Get(), own.Get());
  // The root has no child called "bonus" itself; the call reaches the active "level", where it is
  // registered. Round lands in "bonus", so level sees it only while "bonus" is active.
  container.ActivateChildContainer("bonus").RegisterType<Round>();
  EXPECT_TRUE(level->IsRegistered<Round>());

  container.DeactivateChildContainer("bonus");
  EXPECT_FALSE(container.IsRegistered<Round>());
  container.DeactivateChildContainer("level");
  // Deactivating twice is logged, not thrown, and disposes nothing more: disposals stays at 1.
  container.DeactivateChildContainer("level");
  EXPECT_EQ(levels->disposals, 1);
  EXPECT_EQ(container.Resolve<Score>().Get(), own.Get());
  EXPECT_THAT(problems, ElementsAre("Container 'level' is not active!"));
}

TEST_F(SceneDiTest, TheLastBuilderOutlivesItsMakerAndInjectsAtCreation) {
  EXPECT_THROW(SceneObject::Builder(), ContainerException);
  // The returned builder is dropped at the end of this statement, yet it still serves the scene
  // opened next. It must be set up before OpenScene, because Player is injected when it is
  // created.
  SceneObjectBuilder::Create()->RegisterType<Round>().RegisterSceneObject<IScore>("Prop");
  OpenScene("[{name: Player, Player: }, {name: Prop, Prop: }]");
  // Prop comes after Player in the scene and is found all the same.
  EXPECT_EQ(FindFirst<Player>()->round->score.As<Prop>(), FindFirst<Prop>());
}

TEST_F(SceneDiTest, PathsFindNodesOrSayWhatIsMissing) {
  OpenScene(R"(
    - {name: Off, active: false, children: [{name: B}]}
    - {name: A, children: [{name: B, active: false}, {name: C, children: [{name: D}]}]})");
  // A bare first name is searched at any depth but not below an inactive root, so "B" skips Off/B
  // and gives A/B, which is itself inactive. A leading slash allows roots only, "*" stands for one
  // level, and ".." is taken as an ordinary child name.
  const std::pair<const char*, const char*> cases[] = {
      {"B", "A/B"},
      {"/A/*/D", "A/C/D"},
      {"/B", "Can't find game object \"/B\""},
      {"Off", "Can't find game object \"Off\""},
      {"C/X", "Can't find game object \"/A/C/X\""},
      {"C/../C", "Can't find game object \"/A/C/..\""},
      {"A//C", "Invalid path: A//C"},
      {"A/", "Invalid path: A/"},
      {"/", "Invalid path: /"},
      {"*/C", "Path can't start with symbol \"*\"!"},
  };
  for (const auto& [path, expected] : cases) {
    std::string found;
    const std::string failure = FailureOf([&] { found = MaskFinder().Find(path).Path(); });
    // Find either sets found or throws, so an empty path means that the failure text is the result
    // to compare.
    EXPECT_EQ(found.empty() ? failure : found, expected);
  }
  container.RegisterSceneObject<Prop>("A");
  EXPECT_EQ(FailureOf([&] { container.Resolve<Prop>(); }),
            "Can't find component \"injected.Prop\" of game object \"A\"");
}

TEST_F(SceneDiTest, APathIsSearchedAgainAfterAClearOrADeath) {
  OpenScene("[{name: A}, {name: B}, {name: C}]");
  container.RegisterSceneObject<Node>("A");
  const auto roots = Use<Scenes>().Roots();
  EXPECT_EQ(container.Resolve<Node>().Get(), roots[0].Get());
  // The names change places but the cached node stays the answer. After Clear the search runs
  // again and gives roots[1], which is now called "A". Once that node is destroyed, the dead entry
  // is searched anew and roots[2] is found.
  std::swap(roots[0]->name, roots[1]->name);
  EXPECT_EQ(container.Resolve<Node>().Get(), roots[0].Get());
  SceneDependentCache::Clear();
  EXPECT_EQ(container.Resolve<Node>().Get(), roots[1].Get());
  roots[2]->name = "A";
  Destroy(roots[1]);
  EXPECT_EQ(container.Resolve<Node>().Get(), roots[2].Get());
}

TEST_F(SceneDiTest, CachedComponentsAreInjectedOnceEach) {
  // Player needs a Round, and a null one satisfies it without a failure.
  container.RegisterInstance<Round>(nullptr).RegisterCachedSceneObject<Player>("Player");
  for (int load = 0; load < 2; ++load) {
    OpenScene("[{name: Root, children: [{name: Player, active: false, Player: }]}]");
    container.Resolve<Player>();
    SceneDependentCache::Clear();
    // Clear makes the second resolve search again, but it finds the same component and must not
    // inject it twice. Each load brings a new Player, whose count starts from 0.
    EXPECT_EQ(container.Resolve<Player>()->injections, 1);
  }
}

TEST_F(SceneDiTest, AComponentSearchWantsTheExactClass) {
  container.RegisterSceneObject<IScore, Prop>();
  OpenScene("[{name: A, SpecialProp: }]");
  EXPECT_EQ(FailureOf([&] { container.Resolve<IScore>(); }), "Can't find component \"injected.Prop\"!");
  // SpecialProp derives from Prop but does not count as one, so A is passed over although it comes
  // first.
  OpenScene("[{name: A, SpecialProp: }, {name: B, Prop: }]");
  EXPECT_EQ(container.Resolve<IScore>().As<Prop>()->Name(), "B");
}

TEST_F(SceneDiTest, AResourceIsCopiedOnceAndAMissingOneLoggedOnce) {
  Mount({{"prop.template", "{name: Prop, Prop: }"}});
  container.RegisterResource<IScore, Prop>("prop").RegisterResource<Node>("nothing");
  for (int i = 0; i < 2; ++i) {
    // The first resolve copies the template and later ones return that copy. A missing resource
    // gives an empty result where a missing scene path would throw.
    EXPECT_TRUE(container.Resolve<IScore>());
    EXPECT_FALSE(container.Resolve<Node>());
  }
  EXPECT_EQ(FindAll<Prop>().size(), 1u);
  EXPECT_THAT(problems, ElementsAre("Can't load resource 'nothing'"));
}

}  // namespace injected
