// The hand that shows the right move, and the auto-play behind the wand.
#include "engine/input/pointers.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "maths/input/movable_animal.h"
#include "maths/input/movable_number.h"
#include "maths/ui/ui_controller.h"
#include "maths_game_test.h"

namespace Vyx::Arithmetic {
namespace {

class MathsTutorialTest : public MathsGameTest {
 protected:
  static bool IsHandShown() { return FindNode("Hand(Clone)") != nullptr; }
  // Looks the hand up without a check, so call it only while the hand is shown.
  static Ref<MovableObject> Held() { return FindNode("Hand(Clone)")->GetInParents<MovableObject>(); }
  // The hand's picture lies within the screen, none of it cut off by an edge.
  static bool SeenWhole(const Node& hand) {
    const Rect bounds = hand.Require<Renderer>().Bounds();
    const Camera& camera = *Camera::Main();
    // The viewport runs from 0 to 1 on both axes, so checking the two opposite corners of the
    // bounds is enough.
    const Vec2 min(camera.WorldToViewport(Vec3(bounds.Min(), 0)));
    const Vec2 max(camera.WorldToViewport(Vec3(bounds.Max(), 0)));
    return glm::all(glm::greaterThanEqual(min, Vec2(0))) && glm::all(glm::lessThanEqual(max, Vec2(1)));
  }
  // Counts the drops on the scale, of animals and cards alike. A demonstration ends in put_to_cart
  // instead, so it does not count.
  size_t Drops() const {
    return After("stat Math_Animal_put_to_scale").size() + After("stat Math_Num_put_to_scale").size();
  }
};

TEST_F(MathsTutorialTest, TheHandShowsTheRightCardAgainAndAgainAndYieldsToATouch) {
  OpenAt(PickFew, 1);  // two animals; 4 and 2
  session->WaitUntil("the hand", IsHandShown, 1.5f);
  // Kept for later, since Held() cannot be asked once the hand is gone.
  const auto card = Held().As<MovableNumber>();
  EXPECT_EQ(card->Value(), 2);
  Play("until stat Math_Num_put_to_cart 2");
  EXPECT_FALSE(IsHandShown());

  session->WaitUntil("the hand again", IsHandShown, 9);
  session->Wait(0.5f);
  session->Press({640, 600});
  EXPECT_FALSE(IsHandShown() || card->InDrag() || card->DragByTutor);
  EXPECT_FALSE(session->TryWaitUntil(IsHandShown, 20)) << "while the finger is down";
  session->Release();
  // The wait starts afresh at the release: nothing for 7 s, then the hand within the next 2.
  EXPECT_FALSE(session->TryWaitUntil(IsHandShown, 7));
  EXPECT_TRUE(session->TryWaitUntil(IsHandShown, 2));

  EXPECT_EQ(Drops(), 0);
  EXPECT_FALSE(FindNode("Screen/Next")) << "on a tutorial level";
}

TEST_F(MathsTutorialTest, TheHandOnAnAnimalOnTheGroundIsSeenWholeAllTheWayToThePan) {
  OpenAt(BringFew);
  session->WaitUntil("the hand", IsHandShown, 10);
  const Node& hand = *FindNode("Hand(Clone)");
  const auto animal = Held().As<MovableAnimal>();
  ASSERT_TRUE(animal);
  EXPECT_EQ(hand.Parent(), &animal->TutorialPosition()) << "its fingertip is on the animal";
  // Looks every 5 frames, for 600 at most. The hand is checked for first, so that its bounds are
  // not read after it has gone.
  for (int frames = 0; IsHandShown() && frames < 600; frames += 5) {
    ASSERT_TRUE(SeenWhole(hand)) << "after " << frames << " frames";
    session->Step(5);
  }
}

class MathsAutoPlayTest : public MathsTutorialTest, public testing::WithParamInterface<int> {};

TEST_P(MathsAutoPlayTest, TheWandWinsTheLevelWithNoMoveToSpareAndGivesTheNextOneBack) {
  OpenAt(GetParam());
  const bool cards = Current().Minigame != MinigameType::NumberAnimals;
  // Worked out before the wand plays, as both sides are equal afterwards. Each animal closes the
  // gap by one, so 5 against 3 needs two drops; with cards it is one or two, by the kind of
  // minigame.
  const int needed = !cards ? Left() - Right() : Current().Minigame == MinigameType::AnimalsNumbers ? 1 : 2;
  EXPECT_FALSE(FindNode("Screen/Next"));
  Play("tap Screen/Next");
  session->WaitUntil("the hand", IsHandShown, 5);
  // On a card itself, where a demonstration shows it on the card's anchor; on an animal's anchor.
  EXPECT_EQ(FindNode("Hand(Clone)")->Parent() == &Held()->GetNode(), cards);
  Play("until stat Math_NUM_LEVEL_COMPLETED");
  EXPECT_EQ(Drops(), needed);
  EXPECT_EQ(Left(), Right());
  EXPECT_FALSE(session->Printed("sound Lose"));

  // The count has to stay the same for 5 s of the next level, which shows that the auto-play has
  // stopped. Solving that level then shows that it answers to the player again.
  MathsBot::AwaitLevel(*session);
  session->Wait(5);
  EXPECT_EQ(Drops(), needed);
  Play("solve 1");
}

// Each number is a level handed to OpenAt, and the test takes its expectations from the minigame
// it finds there.
INSTANTIATE_TEST_SUITE_P(PracticeBlocks, MathsAutoPlayTest, testing::Values(1, 3, 7, 9, 12));

TEST_F(MathsTutorialTest, TheWandWaitsUntilAWrongCardIsBack) {
  OpenAt(SmallDifferences);
  session->WaitForNode("Screen/Next");
  const auto smallest = std::ranges::min(Current().Numbers, {}, &Number::NumberVal);
  session->Tap({640, 600});
  MathsBot::PutCard(*session, smallest->NumberVal());
  // The wand is tapped straight after the wrong card is dropped. The flag is still down 0.7 s
  // later, so the auto-play has not yet taken the input over.
  session->Tap(ScreenCenterOf(*FindNode("Screen/Next")));
  session->Wait(0.7f);
  EXPECT_FALSE(UiController::BlockCastFromUi);
  AwaitLevelEnd();
  // The wrong card is one drop and the only "Lose"; the other two are the wand's.
  EXPECT_EQ(Drops(), 3);
  EXPECT_EQ(After("sound Lose").size(), 1);
}

}  // namespace
}  // namespace Vyx::Arithmetic
