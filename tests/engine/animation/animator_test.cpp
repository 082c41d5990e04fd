/*
 * Runs animator graphs and clips written as YAML on one small actor, and checks states, poses,
 * events and refusals. Open builds the scene and refreshes the references to the actor, its hat
 * and its animator; a test then sets parameters and advances time with Run or Once. Animation
 * events and state behaviours write into the actor's Diary, which Heard reads and empties. Changes
 * made by parameters or Play show only after a step, so checks made before and after one differ on
 * purpose.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"
#include "engine/scene/graph_builder.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Gives graphs fields to drive and a method to call, all by the names registered in Describe. The
// lines record what was called and in which order.
struct Diary : Component {
  static void Describe(Type<Diary>& type) {
    type.Field("tint", &Diary::tint).Field("word", &Diary::word).Method("Note", &Diary::Note);
  }
  void Note(std::string line) { lines.push_back(std::move(line)); }

  std::vector<std::string> lines;
  Color tint;
  std::string word;
};

// Writes "+" and "-" with its name when a state is entered or left. As name is the main field,
// "Telltale: A" sets it directly.
struct Telltale : StateBehaviour {
  static void Describe(Type<Telltale>& type) { type.Field("name", &Telltale::name).Main("name"); }
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override { Tell(animator, "+"); }
  void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override { Tell(animator, "-"); }
  void OnMachineExit(Animator& animator, int32_t hash) override {
    // The machine reports its full path, so the behaviour's name must equal that of the machine it
    // sits on to yield "left".
    Tell(animator, hash == StringHash("Base Layer." + name) ? "left " : "left something else than ");
  }
  void Tell(Animator& animator, const std::string& what) const { animator.Require<Diary>().Note(what + name); }

  std::string name;
};

class AnimatorTest : public testing_support::EngineTest {
 protected:
  // The scenes name these types, so they must be registered before one is opened.
  AnimatorTest() { TypeRegistry::Instance().Add<Diary, Telltale>(); }

  // The components begin on the second line of the text, and a line break inside them moves the
  // rest to the third; the tests of refusals count on this. The actor rests at x = 10 and its hat
  // at scale 2.
  static std::string Actor(const std::string& components) {
    return "- {name: Actor, position: [10, 0], Diary: {word: rest}, children: [{name: Hat, scale: 2}],\n" + components +
           "}";
  }
  void Open(const std::string& graph) { OpenWith("Animator: {" + graph + "}"); }
  void OpenWith(const std::string& components) {
    OpenScene(Actor(components));
    actor = Use<Scenes>().Roots().front();
    hat = actor->Find("Hat");
    animator = actor->Get<Animator>();
  }
  // In steps that add up exactly.
  void Run(float seconds) {
    // Time is rounded up to whole eighths: 0.625 makes 5 steps, and 0.3 would make 3.
    for (int i = 0; i < seconds * 8; ++i) runtime->Step(0.125f);
  }
  void Once() { runtime->Step(0.125f); }
  bool In(std::string_view state) const { return animator->CurrentState().IsName(state); }
  // Takes the lines out, so each call returns only what was noted since the last one. Some tests
  // call it just to discard earlier notes.
  std::vector<std::string> Heard() const { return std::exchange(actor->Require<Diary>().lines, {}); }

  Ref<Node> actor, hat;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, TakesOneTransitionAtEachUpdateAndSpendsOnlyWhatIsMarked) {
  Open(R"(states: {
      Idle: {on: {take Go & Speed > 1: Run}, clear: Stop},
      Run: {on: {Jump & Brave: Air, Stop: Idle}, tag: moving},
      Air: {on: {not Brave: Idle}}})");
  animator->SetBool("Stop", true);
  animator->SetBool("Go", true);
  animator->SetFloat("Speed", 1);  // not above 1
  animator->SetTrigger("Jump");
  Run(1);
  EXPECT_TRUE(In("Base Layer.Idle"));
  // Being in Idle cleared this flag, which would otherwise lead Run back to Idle later on.
  EXPECT_FALSE(animator->GetBool("Stop"));

  animator->SetBool("Brave", true);
  animator->SetFloat("Speed", 2);
  // Both conditions now hold, but nothing moves before the next step.
  EXPECT_TRUE(In("Idle"));
  Once();
  EXPECT_EQ(animator->CurrentState().tagHash, StringHash("moving"));
  // Go is marked with "take" and is spent by the transition, whereas Brave below is only read and
  // stays set.
  EXPECT_FALSE(animator->GetBool("Go"));
  Once();
  EXPECT_TRUE(In("Air")) << "the trigger was to wait until it could be used";
  EXPECT_FALSE(animator->GetBool("Jump"));
  EXPECT_TRUE(animator->GetBool("Brave"));
}

TEST_F(AnimatorTest, ShowsAStatesLastMomentAndLetsALoopEndOnlyAtTheEndOfAPass) {
  Open(R"(states: {
      Show: {length: 1, then: Loop, events: {0: Note(first), 1: Note(last)}},
      Loop: {length: 1, loop: true, then: {Done: Rest}, events: {0.5: Note(half)}},
      Rest: {length: 0.5}})");
  Run(1);
  // Eight steps bring Show to exactly 1. It stays for that frame, so its last pose and its event
  // at 1 are not skipped, and Loop begins with the next step.
  EXPECT_TRUE(In("Show"));
  EXPECT_EQ(animator->CurrentState().normalizedTime, 1);
  EXPECT_THAT(Heard(), ElementsAre("first", "last"));

  runtime->Step(2.25f);
  // Loop has run 2.25 passes and crossed 0.5 and 1.5; its next event is due at 2.5.
  EXPECT_THAT(Heard(), ElementsAre("half", "half")) << "a long frame loses no event";
  Once();
  animator->SetBool("Done", true);
  // Loop stood at 2.375, so this brings it to exactly 3, the end of a pass, which is still shown.
  // The following step leaves it.
  Run(0.625f);
  EXPECT_TRUE(In("Loop"));
  Run(2);
  EXPECT_TRUE(In("Rest"));
  // Two seconds in a state of 0.5 make 4: time is counted on after the end even without a loop.
  EXPECT_EQ(animator->CurrentState().normalizedTime, 4);
}

TEST_F(AnimatorTest, CrossFadesPosesAndTellsBehavioursEvenWhenInterrupted) {
  Open(R"(fade: 0.5, states: {
      A: {x: 4, on: {Go: B}, behaviours: {Telltale: A}},
      B: {Hat: {scale: 3}, on: {Hurry: {to: C, fade: 0}}, behaviours: {Telltale: B}},
      C: {behaviours: {Telltale: C}}})");
  Once();
  animator->SetTrigger("Go");
  Run(0.25f);
  // During a fade the old state is still the current one and the new one is the next.
  EXPECT_TRUE(In("A") && animator->IsInTransition() && animator->NextState().IsName("B"));
  // Half of the 0.5 fade has passed. A puts x at 10 + 4 = 14 and B leaves it at 10, which meet at
  // 12; the hat goes from 2 to 2 * 3 = 6 and stands at 4.
  EXPECT_FLOAT_EQ(actor->LocalPosition().x, 12);
  EXPECT_FLOAT_EQ(hat->LocalScale().y, 4);
  EXPECT_THAT(Heard(), ElementsAre("+A", "+B"));

  animator->SetTrigger("Hurry");
  Once();
  // A was still fading out and had not been told of its exit, so the interruption must tell both A
  // and B before C is entered.
  EXPECT_THAT(Heard(), ElementsAre("-A", "-B", "+C"));
  // A hash of 0 means that there is no next state.
  EXPECT_EQ(animator->NextState().fullPathHash, 0);
  EXPECT_EQ(actor->LocalPosition().x, 10);
  EXPECT_EQ(hat->LocalScale().y, 2);
}

TEST_F(AnimatorTest, MachinesAreEnteredExitedAndLeftFromAnyState) {
  Open(R"(on: {Drag: Held}, states: {
      Resting: {behaviours: {Telltale: Resting}, entry: {Sleepy: Yawn}, then: {Bored: Walk},
                states: {Look: {length: 1, then: exit}, Yawn: {length: 1, then: exit}}},
      Walk: {on: {not Bored: Resting.Look}},
      Held: {length: 1}})");
  Run(1);
  Heard();
  animator->SetBool("Sleepy", true);
  Once();
  EXPECT_TRUE(In("Base Layer.Resting.Yawn"));
  // Look leads out of the machine, and as Bored is not set the machine is entered again, this time
  // through the entry for Sleepy. Its behaviour hears the inner state's exit, the machine's exit
  // and the new entry.
  EXPECT_THAT(Heard(), ElementsAre("-Resting", "left Resting", "+Resting"));

  animator->SetBool("Bored", true);
  // Yawn has had one step already; seven more end it and the eighth enters Walk.
  Run(1);
  EXPECT_TRUE(In("Walk"));
  animator->SetBool("Bored", false);
  Once();
  // Sleepy is still set, so the entry would have picked Yawn. Naming Resting.Look goes past it.
  EXPECT_TRUE(In("Look"));

  Heard();
  animator->SetBool("Drag", true);
  Run(2);
  EXPECT_THAT(Heard(), ElementsAre("-Resting", "left Resting"));
  EXPECT_EQ(animator->CurrentState().normalizedTime, 2) << "a flag that stays set must not restart the state";
}

TEST_F(AnimatorTest, BlendsByParametersAndLaysLayersOverTheBase) {
  Open(R"(states: {Move: {blend: {by: Speed, 0: {length: 1, x: 0}, 2: {length: 3, x: 8}}}},
      layers: {Eyes: {weight: 0.5, states: {Gaze: {blend: {by: [X, Y], 0 0: {}, 1 0: {y: 2}, 0 1: {y: 6, x: 0}}}}}})");
  animator->SetFloat("Speed", 1);
  animator->SetFloat("X", 5);
  Once();
  // Speed 1 lies midway between 0 and 2, so lengths 1 and 3 give 2, and x is 10 + 4.
  EXPECT_FLOAT_EQ(animator->CurrentState().length, 2);
  // X = 5 is beyond the outermost point and counts as 1 0, whose y of 2 is halved by the layer's
  // weight. That point says nothing of x, so the base keeps it.
  EXPECT_EQ(actor->LocalPosition(), Vec3(14, 1, 0));

  animator->SetFloat("X", 0);
  animator->SetFloat("Y", 1);
  Once();
  // Here the layer does drive x, with 0: at half weight it pulls the base's 4 down to 2, and its y
  // of 6 gives 3. Layers replace what lies below in proportion, they do not add to it.
  EXPECT_EQ(actor->LocalPosition(), Vec3(12, 3, 0));
  EXPECT_TRUE(animator->CurrentState(1).IsName("Eyes.Gaze"));
}

TEST_F(AnimatorTest, DrivesFieldsOfEveryKindAndPutsThemBack) {
  Open(R"(states: {
      Act: {length: 1, Diary.tint: ["#000", "#f00"], Diary.word: [one, two], Hat: {active: {0.5: false}},
            y: {wave: 2}, rotate: {keys: [0, 80], ease: Linear}, then: Rest},
      Rest: })");
  const Diary& diary = actor->Require<Diary>();
  Run(0.25f);
  // Words cannot be blended, so the first one holds until its share of the length is over; at 0.5
  // it switches.
  EXPECT_EQ(diary.word, "one");
  EXPECT_TRUE(hat->IsActive());
  // A quarter of the way through, the wave is at its peak of 2, and the linear turn to 80 is at
  // 20.
  EXPECT_NEAR(actor->LocalPosition().y, 2, 1e-4);
  EXPECT_NEAR(actor->LocalAngle(), 20, 1e-3);
  Run(0.25f);
  EXPECT_EQ(diary.tint, (Color{0.5f, 0, 0, 1}));
  EXPECT_EQ(diary.word, "two");
  EXPECT_FALSE(hat->IsActive());

  actor->SetLocalPosition({3, 7, 0});
  Run(1);
  // Rest drives nothing, so each field returns to the value it had before Act.
  EXPECT_EQ(diary.tint, Color::White());
  EXPECT_EQ(diary.word, "rest");
  EXPECT_TRUE(hat->IsActive());
  EXPECT_EQ(actor->LocalPosition(), Vec3(3, 7, 0)) << "where code has put it is its new rest";
}

TEST_F(AnimatorTest, KeepsAPoseOnRequest) {
  for (const std::string request : {"keep", "rootMotion"}) {
    Open(request + ": true, states: {Out: {length: 1, x: [0, 5], then: Rest}, Rest: }");
    Run(2);
    // Rest has no x, so without the request the actor would return to 10.
    EXPECT_EQ(actor->LocalPosition().x, 15) << request;
  }
}

TEST_F(AnimatorTest, MovesAnInterfaceNodeFromItsAnchor) {
  OpenScene(R"([{name: Canvas, Canvas: , children: [
      {name: Panel, UiRect: {anchorMin: 1, anchorMax: 1, at: [-30, 0]},
       Animator: {states: {In: {length: 1, x: [200, 0]}}}}]}])");
  Run(2);
  // The offset runs from 200 to 0 on top of the anchored place, so the panel ends where its layout
  // put it.
  EXPECT_FLOAT_EQ(Use<Scenes>().Roots().front()->Child(0).Require<UiRect>().AnchoredPosition().x, -30);
}

TEST_F(AnimatorTest, PlayWaitsForTheUpdateAndReactivatingStartsOver) {
  Open("states: {A: {length: 1, on: {Go: B}}, B: {length: 1}}");
  Once();
  animator->Play("B");
  // Play only asks for the state; the next step enters it.
  EXPECT_TRUE(In("A"));
  Run(0.5f);
  // B is already playing, so Play lets it go on from 0.5 to 0.625, while Restart below takes it
  // back to 0.
  animator->Play("B");
  Once();
  EXPECT_EQ(animator->CurrentState().normalizedTime, 0.625f);
  animator->Restart("B");
  Once();
  animator->SetEnabled(false);
  Run(1);
  // Switching the component off only pauses it. Switching the node off, as below, starts the graph
  // over.
  animator->SetEnabled(true);
  EXPECT_TRUE(In("B"));
  EXPECT_EQ(animator->CurrentState().normalizedTime, 0.125f);

  animator->SetBool("Go", true);
  actor->SetActive(false);
  actor->SetActive(true);
  Once();
  // A with Go set would lead to B, so the flag has been forgotten together with the state.
  EXPECT_TRUE(In("A"));
  animator->Play("C");
  // An unknown state is reported as a problem and does not throw.
  EXPECT_THAT(problems, ElementsAre(HasSubstr("no state \"C\"")));
}

TEST_F(AnimatorTest, AnEventMaySwitchOffOrDestroyItsOwnNode) {
  // The longer raw string delimiter is needed because the text itself contains a bracket followed
  // by a quote.
  Open(
      R"y(states: {A: {length: 1, events: {0.5: ["SetActive(false)", Note(off)]}}, B: {events: {0: [Destroy, Destroy]}}})y");
  Run(1);
  // The second event of the same moment still runs although the first has switched the node off.
  // Likewise B's second Destroy must bear that the node is already being destroyed.
  EXPECT_THAT(Heard(), ElementsAre("off"));
  actor->SetActive(true);
  animator->Play("B");
  Once();
  EXPECT_FALSE(actor);
}

TEST_F(AnimatorTest, ACloneHasItsOwnBehavioursAndTargets) {
  Open("states: {A: {on: {Go: B}}, B: {Hat: {y: 1}, behaviours: {Telltale: B}}}");
  Node& clone = Instantiate(*actor);
  clone.Require<Animator>().SetTrigger("Go");
  Once();
  EXPECT_EQ(clone.Find("Hat")->LocalPosition().y, 1);
  EXPECT_EQ(hat->LocalPosition().y, 0);
  // This is the original's diary: the clone's behaviours must write to the clone alone.
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_NE(clone.Require<Animator>().Behaviours<Telltale>().at(0), animator->Behaviours<Telltale>().at(0));
}

TEST_F(AnimatorTest, AClipPlayerSamplesPlaysBothWaysAndIsAwaitedByAFlow) {
  OpenWith(R"y(ClipPlayer: {playOnEnable: false, clips: {out: {length: 1, x: {keys: [0, 8], ease: Linear}}}},
      StateMachine: {states: {Rest: {on: {Go: Act}},
                              Act: {do: [{PlayAnimation: {target: ., name: out}}, {CallMethod: Note(done)}]}}})y");
  ClipPlayer& player = actor->Require<ClipPlayer>();
  ClipState& state = *player.Find("out");
  state.SetNormalizedTime(0.5f);
  state.enabled = true;
  // Applies the enabled state at once, without a step: half of 8 puts x at 14.
  player.Sample();
  EXPECT_FLOAT_EQ(actor->LocalPosition().x, 14);
  state.speed = -1;
  Run(0.5f);
  // Played backwards from 0.5, the clip reaches its start after 0.5 seconds and stops there.
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FLOAT_EQ(actor->LocalPosition().x, 10);

  // The speed belongs to the clip's state and would stay at -1 for the flow.
  state.speed = 1;
  actor->Require<StateMachine>().SendEvent("Go");
  Run(0.75f);
  // The clip lasts 1 second, so after 0.75 the flow must still be waiting before its next action.
  EXPECT_THAT(Heard(), IsEmpty());
  Run(0.75f);
  EXPECT_THAT(Heard(), ElementsAre("done"));
  // A clip that has ended leaves its last pose in place.
  EXPECT_FLOAT_EQ(actor->LocalPosition().x, 18);
}

TEST_F(AnimatorTest, AFlowMayNameOnlyAnimationsThatExistWhereverTheyAreWritten) {
  for (const char* player : {"Animator: {states: {out: }}", "ClipPlayer: {clips: {out: {length: 1}}}"}) {
    const auto build = [&](const std::string& name) {
      const auto flow = "\nStateMachine: {states: {Act: {do: {PlayAnimation: {target: ., name: " + name + "}}}}}, ";
      GraphBuilder::BuildScene(Value::Map({{"nodes", testing_support::Yaml(Actor(flow + player))}}), nullptr);
    };
    EXPECT_NO_THROW(build("out")) << player;
    EXPECT_THAT([&] { build("in"); },
                ::testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(":3: "), HasSubstr("no animation \"in\""))));
  }
}

TEST_F(AnimatorTest, RefusesBadGraphsWithTheirLine) {
  // Keys such as [0, 1] need a length to be spread over, an event at 2 lies past a length of 1,
  // and an entry must name a state inside its own machine, which A itself is not.
  const std::pair<const char*, const char*> kCases[] = {
      {"{then: B}", "no state \"B\""},
      {"{on: {Speed>1: A}}", "not a condition"},
      {"{play: walk}", "an animation \"walk\""},
      {"{Cap: {x: 1}}", "no node \"Cap\""},
      {"{Hat: {spin: 1}}", "no channel \"spin\""},
      {"{Diary.tone: 1}", "no field"},
      {"{alpha: 1}", "has an alpha"},
      {"{x: [0, 1]}", "needs a \"length\""},
      {"{length: 1, events: {0.5: Shout}}", "method \"Shout\""},
      {"{length: 1, events: {2: Destroy}}", "outside the clip"},
      {"{behaviours: Diary}", "StateBehaviour"},
      {"{entry: A, states: {B: }}", "own states"},
  };
  for (const auto& [state, fault] : kCases) {
    const Value nodes = testing_support::Yaml(Actor(fmt::format("Animator: {{states: {{\nA: {}}}}}", state)));
    EXPECT_THAT([&] { GraphBuilder::BuildScene(Value::Map({{"nodes", nodes}}), nullptr); },
                ::testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(":3: "), HasSubstr(fault))))
        << state;
  }
}

}  // namespace
}  // namespace engine
