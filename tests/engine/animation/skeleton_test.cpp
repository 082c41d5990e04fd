/*
 * Plays a small two-bone rig in a scene on fixed time steps and checks what comes out: pixels, the
 * place of the node that follows a bone, and the names of finished animations in order. The
 * fixture mounts the rig, Open builds a scene around whichever component a test names, and Run
 * moves time on. Most expected numbers come from the hand lying 50 from a body at (100, 100).
 */
#include "../render/render_test.h"
#include "engine/render/material.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_animator.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Key;

// A red body of 40 by 40 around the origin, and a hand 50 to its right that is green, or blue in the second skin.
constexpr auto kLayout = R"(
  designPerUnit: 1
  skins: [summer, winter]
  pages: [[60, 20]]
  attachments:
    - {page: 0, rect: [2, 2, 16, 16], area: [-20, -20, 40, 40]}
    - {page: 0, rect: [22, 2, 16, 16], area: [-10, -10, 20, 20]}
    - {page: 0, rect: [42, 2, 16, 16], area: [-10, -10, 20, 20]}
  bones: {body: {position: [0, 0]}, hand: {parent: body, position: [50, 0]}}
  slots:
    body: {bone: body, choices: {default: [0, 0]}}
    hand: {bone: hand, choices: {default: [1, 2]}})";

// Idle loops by its own data and turn does not, and tests rely on that. Unheard names no receiver,
// and only turn keys the body.
constexpr auto kMotions = R"y(
  animations:
    idle: {length: 1, loop: true, hand: {y: 10}}
    turn: {length: 2, body: {rotate: [0, 90]}, events: {1: "Bell:SetActive(true)", 1.5: Unheard}}
    hide: {length: 1, hand: {attachment: {0.5: none}}})y";

class SkeletonTest : public RenderTest {
 protected:
  // The page is three cells 20 wide: red, green, blue. The layout's rects sit 2 inside each cell,
  // so the colour runs on past every sampled edge.
  SkeletonTest() {
    Image page({60, 20}, kRed);
    page.Paste(Image({20, 20}, kGreen), {20, 0});
    page.Paste(Image({20, 20}, kBlue), {40, 0});
    Mount({{"doll.rig", kLayout}, {"doll.motions", kMotions}}, {{"doll.rig#0.texture", Texture::Bake(page)}});
  }

  // The text lands inside the doll's own braces, so it must be a list of "Component: value" pairs.
  // The doll is taken as the last root because the camera comes before it, and Bell starts
  // inactive so that an event can be seen to wake it.
  void Open(const std::string& components) {
    OpenScene(kCamera + fmt::format(R"(- {{name: Doll, position: [100, 100], {}, children: [
        {{name: hand, BoneFollower: }}, {{name: Bell, active: false}}]}})",
                                    components));
    doll = Use<Scenes>().Roots().back()->Get<SkeletonRenderer>();
    hand = doll->GetNode().Find("hand");
  }
  // Tests that call this find every finished entry's name in completed, in the order reported.
  SkeletonTracks& OpenTracks() {
    Open("SkeletonAnimation: doll");
    SkeletonTracks& tracks = doll.As<SkeletonAnimation>()->Tracks();
    tracks.completed.Connect(*doll, [this](TrackEntry& entry) { completed.emplace_back(entry.Name()); });
    return tracks;
  }
  // Rounds up to whole quarters of a second. A quarter is exact in a float, so moments such as 0.5
  // are hit exactly and times can be compared without tolerance.
  void Run(float seconds) {
    for (int i = 0; i < seconds * 4; ++i) runtime->Step(0.25f);
  }
  bool HandIsAt(Vec2 place) const { return glm::distance(Vec2(hand->Position()), place) < 1e-3f; }

  Ref<SkeletonRenderer> doll;
  Ref<Node> hand;
  std::vector<std::string> completed;
};

TEST_F(SkeletonTest, DrawsSkinsMirroringAndSlotMaterials) {
  Open("SkeletonRenderer: doll");
  EXPECT_EQ(Screen().At(100, 100), kRed);
  EXPECT_EQ(Screen().At(150, 100), kGreen);

  // Mirroring moves the hand from 100 + 50 to 100 - 50, while its angle must stay 0. The white
  // material covers the body alone, so the hand still shows the winter skin's blue.
  doll->GetSkeleton().SetSkin("winter");
  doll->flipX = true;
  const auto paint = std::make_shared<Material>();
  paint->SetTexture("_MainTex", Texture::FromImage(Image({60, 20}, kWhite)));
  doll->SetSlotMaterial("body", paint);
  Step();
  EXPECT_EQ(Screen().At(100, 100), kWhite);
  EXPECT_EQ(Screen().At(50, 100), kBlue);
  EXPECT_TRUE(HandIsAt({50, 100}));
  EXPECT_EQ(hand->LocalAngle(), 0);

  doll->SetSlotMaterial("body", nullptr);
  // Keys keep the order of their first setting, and setting hand again adds no second one. Body
  // would come first had the null above left its entry in place.
  for (const char* slot : {"hand", "body", "hand"}) doll->SetSlotMaterial(slot, paint);
  EXPECT_THAT(doll->AllSlotMaterials(), ElementsAre(Key("hand"), Key("body")));
  EXPECT_THROW(doll->SetSlotMaterial("tail", paint), std::invalid_argument);
}

TEST_F(SkeletonTest, AStateTakesItsLengthLoopingAndEventsFromTheRig) {
  Open(R"(SkeletonAnimator: doll, Animator: {states: {
      idle: {on: {Go: Turn}}, Turn: {play: turn, then: {to: idle, fade: 1}}}})");
  Animator& animator = doll->Require<Animator>();
  Run(1.5f);
  EXPECT_TRUE(animator.CurrentState().loop);
  EXPECT_TRUE(HandIsAt({150, 110}));

  animator.SetTrigger("Go");
  // At 90 degrees the hand's (50, 0) becomes (0, 50), hence (100, 150). Had idle's y of 10
  // lingered, the hand would be at (90, 150).
  Run(2);
  EXPECT_TRUE(HandIsAt({100, 150})) << "what the new animation does not key is at rest";
  EXPECT_NEAR(hand->LocalAngle(), 90, 0.1);
  EXPECT_TRUE(doll->GetNode().Find("Bell")->IsActive());
  // Half of the one-second fade back to idle: the rotation is midway from 90 to 0, and the hand's
  // y midway from 0 to 10.
  Run(0.5f);
  EXPECT_FLOAT_EQ(doll->GetSkeleton().pose.bones[0].rotate, 45);
  EXPECT_FLOAT_EQ(doll->GetSkeleton().pose.bones[1].y, 5);
}

TEST_F(SkeletonTest, AnOverridingFollowerMovesItsBone) {
  Open("SkeletonAnimation: {rig: doll, animation: turn}");
  hand->Require<BoneFollower>().mode = BoneFollower::Mode::Override;
  hand->SetPosition({200, 200, 0});
  // The bone goes to where the node was put, so the green is drawn there. The animation runs on
  // meanwhile: the second run brings it to 2 seconds, a full quarter turn, which the node then
  // follows.
  Run(1);
  EXPECT_EQ(Screen().At(200, 200), kGreen);
  hand->Require<BoneFollower>().mode = BoneFollower::Mode::Follow;
  Run(1);
  EXPECT_TRUE(HandIsAt({100, 150}));
}

TEST_F(SkeletonTest, CompletesOnceALoopAndAFinishedEntryStaysCurrent) {
  SkeletonTracks& tracks = OpenTracks();
  tracks.Set(0, "idle", true);
  // One long step passes two loop ends and must report both. Hide, queued without a delay, waits
  // for the third at 3 s, so idle is still current at 2.75.
  runtime->Step(2.5f);
  tracks.Queue(0, "hide", false);
  Run(0.25f);
  EXPECT_EQ(tracks.Current(0)->Name(), "idle");
  Run(5);
  EXPECT_THAT(completed, ElementsAre("idle", "idle", "idle", "hide"));
  EXPECT_EQ(tracks.Current(0)->Name(), "hide");
  EXPECT_EQ(doll->GetSkeleton().AttachmentOf(1), nullptr);

  tracks.Queue(0, "turn", false);
  Run(0.25f);
  EXPECT_EQ(tracks.Current(0)->time, 0.25) << "time spent standing still is not carried over";
}

TEST_F(SkeletonTest, ADelayCountsFromTheStartOfTheEntryBefore) {
  SkeletonTracks& tracks = OpenTracks();
  tracks.Set(0, "turn", false);
  tracks.Queue(0, "hide", false, 2.5f);
  // Hide is due at 2.5, half a second after turn has ended, and idle at 2.5 + 0.5 = 3. Hide is
  // thus cut off halfway and never completes.
  tracks.Queue(0, "idle", true, 0.5f);
  Run(2.25f);
  EXPECT_EQ(tracks.Current(0)->Name(), "turn");
  EXPECT_TRUE(doll->GetNode().Find("Bell")->IsActive());
  Run(0.75f);
  EXPECT_EQ(tracks.Current(0)->Name(), "idle");
  EXPECT_THAT(completed, ElementsAre("turn"));
}

TEST_F(SkeletonTest, AReplacedEntryNeverCompletes) {
  SkeletonTracks& tracks = OpenTracks();
  tracks.Set(0, "hide", false);
  Run(0.75f);
  // Hide took the hand away at 0.5. Emptying the track brings it back and reports nothing.
  tracks.SetEmpty(0);
  Run(1);
  EXPECT_THAT(completed, IsEmpty());
  EXPECT_NE(doll->GetSkeleton().AttachmentOf(1), nullptr);

  // The step of 3 seconds spans three loop ends, but the handler replaces the entry at the first,
  // so the other two must not be reported.
  tracks.Set(0, "idle", true).completed.Connect(*doll, [&](TrackEntry&) { tracks.Set(0, "turn", false); });
  runtime->Step(3);
  EXPECT_THAT(completed, ElementsAre("idle"));
}

}  // namespace
}  // namespace engine
