/*
 * Drives scenes through loading, destruction, failure, cloning and reparenting, and checks the
 * order of the steps their components receive. Spy components append each step to one string
 * shared by the whole file, and the tests read and empty it through Trace(), so an expectation
 * covers what happened since the last read. Steps that should never run are caught by an update
 * callback that fails the test.
 */
#include "engine/core/type.h"
#include "engine/scene/call.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;

struct Spy : Component {
  static void Describe(Type<Spy>& type) {
    type.Field("other", &Spy::other)
        .Field("tint", &Spy::tint)
        .Field("call", &Spy::call)
        .Field("broken", &Spy::broken)
        .Method("Say", &Spy::Say);
  }
  // Writes "what:node " with a trailing space, so an expected trace must end in a space too.
  void Say(const std::string& what) { trace += fmt::format("{}:{} ", what, Name()); }
  void OnCreate() override {
    Say("create");
    if (broken) throw std::runtime_error("cannot be made");
  }
  void OnEnable() override {
    // Recorded for a broken spy alone: ordinary traces stay short, yet enabling a component whose
    // creation failed would still show up.
    if (broken) Say("enable");
  }
  void OnPause(bool) override { Say("pause"); }
  void OnSceneLoaded(const std::string&) override { Say("loaded"); }
  void OnStart() override { Say("start"); }
  void OnUpdate() override {
    if (update) update();
  }
  // Reading the name through other proves that the other node can still be reached during
  // destruction, even when two spies point at each other and one has already had its turn.
  void OnDestroy() override { Say(other ? "destroy+" + other->Name() : "destroy"); }

  Ref<Spy> other;
  Color tint;
  Calls call;
  bool broken = false;
  std::function<void()> update;
};

struct EarlySpy : Spy {
  // The lower order puts this type ahead of plain spies in creation, loading and start, whatever
  // their place in the scene.
  static void Describe(Type<EarlySpy>& type) { type.Base<Spy>().Order(-1); }
};

class SceneTest : public testing_support::EngineTest {
 protected:
  SceneTest() {
    TypeRegistry::Instance().Add<Spy, EarlySpy>();
    // The string outlives a single test, so the leavings of the last one have to go first.
    trace.clear();
  }
  static std::string Trace() { return std::exchange(trace, {}); }
  static Spy& SpyOn(std::string_view path) { return FindNode(path)->Require<Spy>(); }
};

TEST_F(SceneTest, LoadsAtTheFramesEndInTheSetOrder) {
  Mount({{"Next.scene",
          "nodes: [{name: A, Spy: , children: [{name: Off, active: false, Spy: }]}, {name: R, EarlySpy: }]"}});
  OpenScene("[{name: Old, Spy: {other: Old2}}, {name: Old2, Spy: {other: Old}}, {name: Kept, Spy: }]");
  KeepAcrossLoads(*FindNode("Kept"));
  Step();
  // Drops the events of the opening scene, so that the next reads show the load alone.
  Trace();
  // The load is only asked for here; the trace stays empty until a frame ends.
  LoadScene("Next");
  EXPECT_EQ(Trace(), "");
  Step(2);
  // R comes before A by its order although A is written first. Kept is told of the load but is
  // neither created nor started again, and the inactive Off gets nothing until it is switched on
  // below.
  EXPECT_EQ(Trace(),
            "destroy+Old2:Old destroy+Old:Old2 create:R create:A loaded:R loaded:Kept loaded:A start:R start:A ");
  FindNode("A")->Find("Off")->SetActive(true);
  EXPECT_EQ(Trace(), "create:Off ");
}

TEST_F(SceneTest, DestroyMarksAtOnceAndFreesAtTheFramesEnd) {
  OpenScene("[{name: A, Spy: , children: [{name: B, Spy: }]}]");
  const Ref<Spy> child = SpyOn("B");
  SpyOn("A").update = [&] {
    Destroy(child->GetNode());
    // Destroying the same root twice must still give one destroy step per node. B is gone for
    // FindNode at once, while the reference held to it works until the frame ends.
    Destroy(child->GetNode().Root());
    Destroy(child->GetNode().Root());
    EXPECT_FALSE(FindNode("B"));
    EXPECT_EQ(child->Name(), "B");
  };
  // B was marked during A's update, so its own update in that same frame must be skipped.
  child->update = [] { FAIL(); };
  Step();
  EXPECT_THAT(Trace(), testing::EndsWith("start:B destroy:B destroy:A "));
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Name(), EmptyRefError);
}

TEST_F(SceneTest, AnEscapedExceptionIsLoggedAndTheFrameGoesOn) {
  OpenScene("[{name: A, children: [{name: B, Spy: }]}, {name: C, Spy: }]");
  bool reached = false;
  SpyOn("B").update = [] { throw std::runtime_error("broken"); };
  SpyOn("C").update = [&] { reached = true; };
  Step();
  EXPECT_TRUE(reached);
  // The log entry carries the path of the node as well as the text of the exception.
  EXPECT_THAT(std::exchange(escaped, {}), ElementsAre(AllOf(HasSubstr("A/B"), HasSubstr("broken"))));
}

TEST_F(SceneTest, AComponentWhoseCreationThrowsGetsNoOtherStep) {
  Mount({{"Next.scene", "nodes: [{name: B, Spy: }]"}});
  OpenScene("[{name: A, Spy: {broken: true}}, {name: Kept, Spy: }]");
  KeepAcrossLoads(*FindNode("Kept"));
  Spy& broken = SpyOn("A");
  broken.update = [] { FAIL(); };
  Step(2);
  runtime->SetPaused(true);
  runtime->SetPaused(false);
  broken.GetNode().SetActive(false);
  broken.GetNode().SetActive(true);
  broken.SetEnabled(true);
  LoadScene("Next");
  Step(2);
  // After its failed creation A appears no more, not even with a destroy when its scene is left.
  // Kept has two pause entries, one for pausing and one for resuming.
  EXPECT_EQ(Trace(),
            "create:A create:Kept loaded:Kept start:Kept pause:Kept pause:Kept create:B loaded:Kept loaded:B start:B ");
  EXPECT_THAT(std::exchange(escaped, {}), ElementsAre(HasSubstr("A (engine.Spy): cannot be made")));
}

TEST_F(SceneTest, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
  const auto package = Mount({{"parts/Toy.template",
                               "{Spy: {other: In, tint: '#f00', call: 'In:Say(hi)'},"
                               " children: [{name: In, Spy: {other: '@Far'}}]}"},
                              {"Far.template", "{Spy: }"}});
  OpenScene("[{name: Maker, Spy: {other: '@parts/Toy'}}]");
  Trace();
  const Ref<Spy> original = SpyOn("Maker").other;
  Spy& toy = Instantiate(*original, Vec3(1, 2, 3));
  Invoke(toy.call);
  EXPECT_EQ(Trace(), "create:Toy(Clone) create:In hi:In ");
  // The reference to In lies inside the template, so the clone points at its own In. Far lies
  // outside, so the clone and the original share it.
  EXPECT_EQ(toy.other, &SpyOn("Toy(Clone)/In"));
  EXPECT_EQ(toy.other->other, original->other->other);
  EXPECT_EQ(toy.tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(toy.other->GetNode().Position(), Vec3(1, 2, 3));
  Use<Assets>().Unmount(*package);
  // References into a template become empty once its package is unmounted.
  EXPECT_FALSE(original);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
  OpenScene("[{name: P, position: [1, 1], rotation: 90, scale: 2}, {name: C, position: [1, 5], rotation: 30}]");
  Node& child = *FindNode("C");
  child.SetParent(FindNode("P").Get());
  // C stands 4 above P. Turned back by P's 90 degrees and divided by its scale of 2, that offset
  // is (2, 0), and the angle is 30 - 90 = -60.
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-5);
  EXPECT_NEAR(child.LocalAngle(), -60, 1e-3);
  child.Parent()->SetLocalPosition(Vec3(0));
  // With P at the origin the local (2, 0) is scaled to 4 and turned upward again.
  EXPECT_LT(glm::distance(child.Position(), Vec3(0, 4, 0)), 1e-5);
}

TEST_F(SceneTest, BadContentIsNamedAndLeavesTheOldSceneStanding) {
  // One byte short of a whole encoding, so decoding must notice that the end is missing.
  const std::string whole = Value::Map({{"nodes", Value::List()}}).Encode();
  Mount({{"Bad.scene", "nodes:\n- Spi:\n- Spy: {othr: A}\n- Spy: {other: Nobody}\n- Spy: {call: Shout}"}},
        {{"Cut.scene", whole.substr(0, whole.size() - 1)}});
  OpenScene("[{name: Old}]");
  for (const char* scene : {"Bad", "Cut", "Absent"}) LoadScene(scene);
  Step();
  EXPECT_TRUE(FindNode("Old"));
  // The four mistakes in Bad come together in one problem, each named, while Cut and Absent add
  // one each.
  EXPECT_THAT(problems, ElementsAre(AllOf(HasSubstr("unknown type \"Spi\""), HasSubstr("yaml:3: Spy has no field"),
                                          HasSubstr("yaml:4: there is no node \"Nobody\""), HasSubstr("\"Shout\"")),
                                    HasSubstr("damaged"), HasSubstr("no package has it")));
  EXPECT_THROW(Package::FromZip("junk", "not a zip file"), ContentError);
}

}  // namespace
}  // namespace engine
