// The stories of the fox, the bear and the cloud, in what they add to the frame that the chicken's tests cover.
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings_store.h"
#include "painting/painting_test.h"
#include "painting/screens/hint.h"
#include "painting/skeleton_animator/painting_skeleton_animator.h"
#include "painting/stories/fox_flowers/leika.h"
#include "painting/stories/star_bear/characters.h"
#include "painting/story_engine/skeleton_target.h"

namespace Tintwork {
namespace {

using Names = std::initializer_list<std::string>;

// The fixture drives a whole game session from the menu and judges it by the printed lines, the
// files written and the stored settings, so a test touches few of the game's classes directly.
class Stories : public PaintingTest {
 protected:
  // On the narrowest screen, where the palette comes closest to what is painted.
  void Open(int level) {
    play::Options options;
    options.size = {1024, 768};
    OpenMenu(options);
    play::painting::OpenStory(*session, level);
  }

  // The world position is turned into screen pixels at the moment of the call, so the tap still
  // lands when the camera has moved since the last one.
  void Tap(std::string_view node) { session->Tap(Camera::Main()->WorldToScreen(FindNode(node)->Position())); }

  // The count has to match exactly, so a sound that plays twice fails the test just as a missing
  // one does.
  void ExpectSounds(Names sounds, long times = 1) const {
    for (const std::string& sound : sounds) EXPECT_EQ(Count("sound " + sound), times) << sound;
  }

  // Pictures are named without ".png", relative to the folder that File resolves. The last check
  // covers the whole session so far, so an error logged long before the ending fails here too.
  void ExpectEnd(const std::string& level, const std::string& hero, Names parts, Names pictures) const {
    EXPECT_EQ(Count("stat LEVEL_END_" + level), 1);
    for (const std::string& part : parts)
      EXPECT_EQ(Count(fmt::format("stat CHARACTER_PART_{}_{}Completed", hero, part)), 1) << part;
    for (const std::string& picture : pictures) EXPECT_TRUE(std::filesystem::exists(File(picture + ".png"))) << picture;
    EXPECT_FALSE(session->Printed("log error"));
  }
};

// Where the dots of the step being painted lie in the world, whatever the camera does.
std::vector<Vec3> PaintedPoints() {
  // The result is empty while no outline is active, and callers use that to tell whether a step is
  // waiting for paint.
  std::vector<Vec3> points;
  for (const auto& outline : Pools::sharedInstance().painting.Group<ActiveComponent, OutlineComponent>().Members()) {
    // The points are stored as uv coordinates of the target, so they have to go through it to give
    // the place where the skeleton shows them now. Each active outline is expected to carry a
    // target.
    const SkeletonTarget& target = *outline->Get<SkeletonTargetComponent>().Target;
    for (const Vec2 uv : outline->Get<OutlineComponent>().Points) points.push_back(target.WorldPointAt(uv));
  }
  return points;
}

TEST_F(Stories, WhileAHeroWaitsForPaintItsFaceLivesAndThePaintedPartKeepsStill) {
  const std::pair<int, const char*> heroes[] = {{0, "Chicken"}, {1, "Fox"}, {2, "Bear"}, {3, "Tuchka"}};
  for (const auto& [level, hero] : heroes) {
    Open(level);
    // The reference pose below must be taken while a step waits for paint; before that there are
    // no points to compare.
    session->WaitUntil("a paint step", [] { return !PaintedPoints().empty(); });
    Skeleton& skeleton = FindNode(hero)->Require<PaintingSkeletonAnimator>().GetSkeleton();
    const auto face = [&] { return skeleton.BoneMatrix(skeleton.BoneIndex("face")); };
    const std::vector<Vec3> still = PaintedPoints();
    const glm::mat3 rest = face();
    float moved = 0, lived = 0;
    // 20 samples of 0.2 seconds cover 4 seconds. The largest distance is kept instead of the last
    // one, because a looping pose may be back at its start when the sampling ends.
    for (int sample = 0; sample < 20; ++sample) {  // over a whole loop of the pose
      session->Wait(0.2f);
      const std::vector<Vec3> now = PaintedPoints();
      // The points are compared by index, which means nothing if the step has changed, so the test
      // stops here instead of reading past the end of the shorter list.
      ASSERT_EQ(now.size(), still.size()) << hero;
      for (size_t i = 0; i < now.size(); ++i) moved = std::max(moved, glm::distance(now[i], still[i]));
      // The third column of the matrix holds the bone's translation, so this measures how far the
      // face has shifted and ignores turning and scaling.
      lived = std::max(lived, glm::distance(Vec2(face()[2]), Vec2(rest[2])));
    }
    // The painted part gets a tolerance for rounding only, while the face has to move at least a
    // hundred times as far.
    EXPECT_LT(moved, 1e-4f) << hero;
    EXPECT_GT(lived, 0.01f) << hero;
  }
}

TEST_F(Stories, TheCloudSavesBothPagesOfHerFir) {
  Open(3);
  play::Solve(*session, 1);

  ExpectEnd("TuchaNewYear", "Tuchka", {"Head", "Body", "Hand", "Leg"},
            {"stamps/tuchka", "stamps/icons/Tuchka", "stamps/icons/Fir", "levels/Level4"});
  // Two files that merely exist could hold the same page twice, so their bytes are compared as
  // well.
  EXPECT_FALSE(ReadFile(File("stamps/fir.png")) == ReadFile(File("stamps/fir2.png")));
  EXPECT_EQ(Settings().GetString("StampUnlocked"), "Tuchka,Fir");
  ExpectSounds({"tuchaAppear", "tuchaBody", "tuchaHand", "tuchaLeg", "tuchaFinish", "elkaAppear", "elkaFinish",
                "elkaDance", "tuchaHat", "giftAction", "tuchaStoryComplete"});
  ExpectSounds({"ballApply"}, 2);
  ExpectSounds({"ballAppear"}, 3);
}

TEST_F(Stories, TheFoxWatersOnlyTheBowlWhoseTurnItIs) {
  Open(1);
  PlayUntil("sound foxFinish");
  const Node& bowl = *FindNode("Bowl1");
  session->Wait(2);
  // The first bowl is the one whose turn it is. Tapping the second must start no watering and
  // leave the second at its size, and the first swells as a hint.
  Tap("Bowl2/Middle");
  session->WaitUntil("the bowl to swell", [&] { return bowl.LocalScale().x > 1.05f; });
  EXPECT_FALSE(session->Printed("sound waterFirst"));
  EXPECT_EQ(FindNode("Bowl2")->LocalScale(), Vec3(1));

  const ParticleSystem& water = FindNode("Water")->Require<ParticleSystem>();
  EXPECT_EQ(water.Count(), 0);
  int splashes = 0;
  // The counter is captured by reference and declared before the connection, so it outlives the
  // connection object at the end of the test.
  const Connection counting = FindFirst<Leika>()->BowlReached().Connect([&splashes] { ++splashes; });
  // The second tap comes while the first is being answered. It must not water twice, which the
  // single "waterFirst" expected at the end confirms.
  Tap("Bowl1/Middle");
  Tap("Bowl1/Middle");
  session->Wait(1.5f);
  EXPECT_GT(water.Count(), 0);
  // An exact comparison, so the bowl has to return fully to its own size after the hint and not
  // just close to it.
  EXPECT_EQ(bowl.LocalScale(), Vec3(1));

  PlayUntil("sound flowerFinish");
  EXPECT_GT(splashes, 0);
  // Waiting alone must not start the second watering; it needs a tap of its own.
  session->Wait(3);
  EXPECT_FALSE(session->Printed("sound waterSecond"));
  PlayUntil("sound finalMove");
  EXPECT_TRUE(FindNode("Flower3")->Require<SkeletonRenderer>().SlotMaterial("petals"));
  play::Solve(*session, 1);

  ExpectEnd("FoxFlower", "Fox", {"Head", "Body", "Tail", "Hand", "Leg"},
            {"stamps/fox", "stamps/flower", "stamps/icons/Fox", "stamps/icons/Flower", "levels/Level2"});
  EXPECT_EQ(Settings().GetString("StampUnlocked"), "Fox,Flower");
  ExpectSounds({"foxAppear", "foxBody", "foxTail", "foxHand", "foxLeg", "growUp", "flowerAction", "flowerActionTwo",
                "waterFirst", "waterSecond", "waterThird"});
}

TEST_F(Stories, TheBearsRocketStartsOnlyForSteadyTapping) {
  Open(2);
  PlayUntil("sound vazozToRocket");
  session->WaitUntil("the hint", [] { return FindFirst<Hint>()->HintActive(); });
  const auto tapInWindows = [this](int windows) {
    for (int i = 0; i < windows; ++i) {
      // The count is taken before the taps, so the wait below is satisfied only by a sound that
      // this window's taps caused. Three quick taps make up one window, and the window ends once
      // the engine has answered.
      const long before = Count("sound rocketEngineTap");
      for (int quick = 0; quick < 3; ++quick) Tap("Starter");
      session->WaitUntil("the engine", [&] { return Count("sound rocketEngineTap") > before; }, 1);
    }
  };

  tapInWindows(3);
  EXPECT_FALSE(FindFirst<RocketCharacter>()->Entity().Has<EditComponent>());
  // These six seconds break the rhythm. Three windows before and three after make six, yet the
  // rocket stays down, because the windows before the pause no longer count.
  session->Wait(6);
  tapInWindows(3);
  session->Wait(2);
  EXPECT_FALSE(session->Printed("sound rocketStart"));
  // Three flames for the three windows since the pause. Had the earlier windows counted too, the
  // fourth flame would be here.
  EXPECT_TRUE(FindNode("Flame3"));
  EXPECT_FALSE(FindNode("Flame4"));
  // One more window makes 3 + 1 = 4 in a row and launches the rocket, so the two seconds of rest
  // just before it were short enough to keep the count.
  tapInWindows(1);
  session->WaitUntil("the launch", [this] { return session->Printed("sound rocketStart"); }, 3);
  play::Solve(*session, 1);

  ExpectEnd("StarBear", "StarBear", {"Head", "Body", "Hand", "Leg"},
            {"stamps/bear", "stamps/rocket", "stamps/icons/Bear", "stamps/icons/Rocket", "levels/Level3"});
  EXPECT_EQ(Settings().GetString("StampUnlocked"), "Bear,Rocket");
  ExpectSounds({"vazozHeadAppear", "vazozBodyAppear", "vazozHandAppear", "vazozLegAppear", "vazozPainted",
                "rocketStage1Set", "rocketStage1Finish", "rocketStage2Set", "rocketStage2Finish", "rocketStage3Set",
                "rocketStage3Finish"});
  ExpectSounds({"rocketButtonClick"}, 3);
}

TEST_F(Stories, LeavingWhileAStoryWaitsForATapOrPlaysLeavesNothingBehind) {
  OpenMenu();
  // The first pair spells out its type so that the list's type can be deduced; the braced ones are
  // then converted to it. All three stories run in the same session, so leftovers of one would
  // meet the next.
  for (const auto& [level, stage] :
       {std::pair(1, "sound foxFinish"), {2, "sound rocketEngineTap"}, {3, "sound tuchaBody"}}) {
    SCOPED_TRACE(stage);
    play::painting::OpenStory(*session, level);
    PlayUntil(stage);
    session->Step(5);
    session->Back();
    session->WaitUntil("the menu", play::painting::IsMenuIdle, 5);
    // Delayed work that a story left behind gets four seconds to run, so that it would show up in
    // the pools or as an error before they are counted.
    session->Wait(4);
    EXPECT_EQ(Pools::sharedInstance().painting.Count() + Pools::sharedInstance().uI.Count(), 0u);
  }
  // Only the start of the name is given, so an ending reported for any of the levels fails the
  // test.
  EXPECT_FALSE(session->Printed("stat LEVEL_END"));
}

}  // namespace
}  // namespace Tintwork
