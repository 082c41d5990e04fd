/*
 * Feeds touches, wheel and back presses to the platform and checks what each layer above makes of
 * them: raw fingers, pointer events on nodes, gestures and the back key. Input is queued and takes
 * effect as frames are stepped, so the order of frames is part of what is tested. The fixture's
 * scene has a fox on a map and a panel of the interface in the corner, and keeps a log of the
 * gestures recognised there.
 */
#include "engine/input/input.h"

#include "engine/input/back_key.h"
#include "engine/input/gestures.h"
#include "engine/input/pointers.h"
#include "support/touch_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::IsAt;
using Kind = InputEvent::Kind;
using Lines = std::vector<std::string>;

// Records pointer events on the node it is added to, including those that come up from a child's
// collider.
struct Recorder : Component, PressHandler, HoverHandler {
  void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
  void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
  void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }
  void OnPointerEnter(const PointerEvent&) override { heard.emplace_back("enter"); }
  void OnPointerExit(const PointerEvent&) override { heard.emplace_back("exit"); }
  // Hands over the record and clears it, so each check covers only what came after the last.
  Lines Take() { return std::exchange(heard, {}); }

  Lines heard;
};

class InputTest : public testing_support::TouchTest {
 protected:
  // The fox stands 2 units right of the camera, 200 pixels right of the screen's middle at (640,
  // 360). The map reaches 10 units each way, so it lies under the fox as well as the grass.
  static constexpr Vec2 kOnFox{840, 360};
  static constexpr Vec2 kOnGrass{300, 200};
  static constexpr Vec2 kOnPanel{50, 50};

  InputTest() {
    OpenScene(R"(
      - {name: Camera, position: [0, 0, -10], Camera: , Gestures: }
      - {name: Map, RectCollider: 20}
      - {name: Fox, position: [2, 0], children: [{name: Body, CircleCollider: 1}]}
      - {Canvas: , children: [{name: Panel, UiRect: {anchor: bottom-left, size: 200}, UiImage: }]})");
    gestures = FindFirst<Gestures>();
    // Reports of the same kind in a row are logged once, since a drag may report on every frame.
    // The newest gesture is kept in full for its amount and what it picked.
    const auto record = [this](Signal<const Gesture&>& signal, const char* name) {
      signal.Connect(*gestures, [this, name](const Gesture& gesture) {
        if (recognised.empty() || recognised.back() != name) recognised.emplace_back(name);
        last = gesture;
      });
    };
    record(gestures->dragStarted, "start");
    record(gestures->dragged, "drag");
    record(gestures->dragEnded, "end");
    record(gestures->tapped, "tap");
    record(gestures->pinchedIn, "in");
    record(gestures->pinchedOut, "out");
    record(gestures->pinchEnded, "pinched");
    record(gestures->twisted, "twist");
    Step();
  }

  Ref<Gestures> gestures;
  Lines recognised;
  Gesture last;
};

TEST_F(InputTest, AStrokeWithinOneFrameShowsEveryPhaseInTurn) {
  platform.Post({Kind::PointerDown, 0, {10, 10}});
  platform.Post({Kind::PointerMove, 0, {20, 10}});
  platform.Post({Kind::PointerUp, 0, {30, 10}});
  platform.Post({Kind::PointerDown, 0, {90, 10}});
  const Input& input = Use<Input>();
  // Moves are merged but phases are not, so the five steps take the queue apart. The second shows
  // 30 - 10 = 20 for both the move and the place of the lift. The finger begins again only on the
  // frame after its end, with no movement counted from 30 to 90.
  for (const auto& [phase, x, moved] : {std::tuple(FingerPhase::Began, 10, 0), std::tuple(FingerPhase::Moved, 30, 20),
                                        std::tuple(FingerPhase::Ended, 30, 0), std::tuple(FingerPhase::Began, 90, 0),
                                        std::tuple(FingerPhase::Stationary, 90, 0)}) {
    Step();
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(input.Fingers()[0].phase, phase);
    EXPECT_THAT(input.Fingers()[0].delta, IsAt(moved, 0));
    EXPECT_THAT(input.PointerPosition(), IsAt(x, 10));
    EXPECT_EQ(input.PointerWentDown(), phase == FingerPhase::Began);
    EXPECT_EQ(input.PointerWentUp(), phase == FingerPhase::Ended);
  }
}

TEST_F(InputTest, ASecondFingerNeverTakesThePointerOver) {
  Press({10, 10}, 3);
  // The pointer stays with finger 3, and after that is lifted it rests at its last place although
  // finger 4 is still down and moving.
  Press({500, 500}, 4);
  EXPECT_FALSE(Use<Input>().PointerWentDown());
  Release({10, 10}, 3);
  MoveTo({600, 500}, 4);
  EXPECT_FALSE(Use<Input>().IsPointerDown());
  EXPECT_THAT(Use<Input>().PointerPosition(), IsAt(10, 10));
}

TEST_F(InputTest, OneBackPressDoesOneThing) {
  Lines acted;
  bool gameWantsIt = true;
  // Each listener belongs to a node of its own, which is returned so that the test can destroy it
  // or switch it off. The wish is a function because it is asked for at the press, not at
  // registration.
  const auto listen = [&](const char* name, BackRank rank, std::function<bool()> wants = {}) -> Node& {
    auto& owner = Node::Create(name).Add<Component>();
    Use<BackKey>().Listen(owner, rank, [&acted, name] { acted.emplace_back(name); }, std::move(wants));
    return owner.GetNode();
  };
  Node& banner = listen("banner", BackRank::Banner);
  Node& game = listen("game", BackRank::Game, [&] { return gameWantsIt; });
  listen("launcher", BackRank::Launcher);

  // Four presses bring about three actions, and the extra frames add none, so no press is answered
  // twice.
  PressBack();
  Destroy(banner);
  PressBack();
  gameWantsIt = false;
  PressBack();
  game.SetActive(false);
  PressBack();
  Step(3);
  EXPECT_THAT(acted, ElementsAre("banner", "game", "launcher"));
}

TEST_F(InputTest, APressIsAlwaysEndedButClicksOnlyWhereItBegan) {
  auto& fox = FindNode("Fox")->Add<Recorder>();
  Tap("Body");
  EXPECT_THAT(fox.Take(), ElementsAre("enter", "down", "up", "click", "exit"));

  // Released away from where it began, the press still ends with an up, after the exit, but makes
  // no click.
  Slide(kOnFox, kOnGrass);
  Release(kOnGrass);
  EXPECT_THAT(fox.Take(), ElementsAre("enter", "down", "exit", "up"));

  Press(kOnFox);
  // Pausing cancels the press: the fox gets its up and exit, with no click, though no finger was
  // lifted.
  runtime->SetPaused(true);
  runtime->SetPaused(false);
  Step();
  EXPECT_THAT(fox.Take(), ElementsAre("enter", "down", "up", "exit"));

  Press(kOnFox);
  // Switched off while pressed, the fox still gets the end of its press and must not be clicked.
  fox.GetNode().SetActive(false);
  Release(kOnFox);
  EXPECT_THAT(fox.Take(), ElementsAre("enter", "down", "exit", "up"));

  fox.GetNode().SetActive(true);
  Press(kOnFox);
  // The release now has no fox to go to. The reference to its recorder is dead too, so only the
  // fingers are checked.
  Destroy(fox.GetNode());
  Step();
  Release(kOnFox);
  EXPECT_TRUE(Use<Input>().Fingers().empty());
}

TEST_F(InputTest, TheInterfaceShieldsTheWorld) {
  auto& map = FindNode("Map")->Add<Recorder>();
  // The map lies behind the panel too, so without the shield both the recorder and the gestures
  // would hear this tap.
  Tap(kOnPanel);
  EXPECT_TRUE(IsPointerOverUi());
  EXPECT_THAT(map.Take(), IsEmpty());
  EXPECT_THAT(recognised, IsEmpty());

  Tap(kOnFox);  // which has no handler, and so does not shield the map from pointer events
  EXPECT_FALSE(IsPointerOverUi());
  EXPECT_THAT(map.Take(), ::testing::Contains("click"));
  EXPECT_THAT(recognised, ElementsAre("tap"));
  EXPECT_EQ(last.picked->name, "Body");

  // The same finger again, now beginning on the interface: its tap on the world is over and forgotten.
  Slide(kOnPanel, kOnGrass);
  Release(kOnGrass);
  EXPECT_THAT(recognised, ElementsAre("tap"));
}

TEST_F(InputTest, SwitchingGesturesOffEndsTheDragForGood) {
  Slide(kOnFox, kOnGrass);
  // The drag ends at once, without waiting for the lift. The finger stays down, and its later move
  // and release must not start another drag once gestures are back on.
  gestures->SetEnabled(false);
  EXPECT_THAT(recognised, ElementsAre("start", "drag", "end"));
  gestures->SetEnabled(true);
  MoveTo(kOnFox);
  Release(kOnFox);
  EXPECT_EQ(recognised.size(), 3u);
}

TEST_F(InputTest, TwoFingersOrTheWheelPinchAndTwist) {
  // This drag is ended by the second finger, and lifting that finger must not resume it.
  Slide({500, 300}, {600, 300});
  Press({700, 300}, 1);
  // The fingers go from 100 to 172 pixels apart. The 72 gained are a tenth of the screen's height
  // of 720, which gives 10.
  MoveTo({772, 300}, 1);
  EXPECT_FLOAT_EQ(last.amount, 10);
  // Straight above the first finger and still 172 away, so the distance is unchanged and the move
  // is a pure quarter turn.
  MoveTo({600, 472}, 1);
  EXPECT_FLOAT_EQ(last.amount, 90);
  Release({600, 472}, 1);
  Release({600, 300});
  EXPECT_THAT(std::exchange(recognised, {}), ElementsAre("start", "drag", "end", "out", "twist", "pinched"));

  // The wheel has no finger to lift, so the pinch must end by itself within the next frames.
  platform.Post({.kind = Kind::Pinch, .amount = -1});
  Step(2);
  EXPECT_THAT(recognised, ElementsAre("in", "pinched"));
}

}  // namespace
}  // namespace engine
