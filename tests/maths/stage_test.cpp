// The world, the pans, the cart and the actors of the real scene, with the level cycle taken out of it.
#include <gmock/gmock.h>

#include "engine/audio/playlist_controller.h"
#include "engine/input/pointers.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "maths/actors/helper_with_numbers.h"
#include "maths/actors/scale.h"
#include "maths/audio/music_controller.h"
#include "maths/audio/sound.h"
#include "maths/game/game.h"
#include "maths/game/left_scale_slot.h"
#include "maths/game/right_scale_slot.h"
#include "maths/ui/fader_controller.h"
#include "maths/world/lite_cycle_controller.h"
#include "maths/world/moving_back_ground.h"
#include "maths/world/moving_road.h"
#include "maths/world/moving_sky.h"
#include "maths/world/object_spawner.h"
#include "maths/world/plane_for_ground.h"
#include "play/session.h"
#include "still_stage.h"

namespace Vyx::Arithmetic {
namespace {

using testing::ElementsAre;

// Drives the pieces of the scene directly, so each test has to spawn its own animals, cards and
// helper.
class MathsStageTest : public StillStage {
 protected:
  MathsStageTest() {
    spawner = FindFirst<ObjectSpawner>();
    pan = FindFirst<RightScaleSlot>();
  }

  Animal& Spawn() const { return spawner->SpawnAnimal("Lion", {9, -3, 0}, kNoRotation).Require<Animal>(); }
  // Spawns a lion and lets its whole run to the spot play out, so that it can be dragged when this
  // returns.
  Animal& RunTo(Vec3 spot) {
    Animal& animal = Spawn();
    Run(animal.ShowRun(spot, 0));
    return animal;
  }
  // The point on the screen where a finger can take hold of the animal.
  static Vec2 Grip(const Animal& animal) { return ScreenCenterOf(animal.MovableAnimal().TutorialPosition()); }

  Ref<ObjectSpawner> spawner;
  Ref<RightScaleSlot> pan;
};

TEST_F(MathsStageTest, EachRideStopsWithItsHelpersHouseAtTheStopAndPassedHousesGo) {
  using enum HousetypeEnum;
  const Vec3 stop = FindNode("HouseStop")->Position();
  // The list repeats a type back to back and comes back to the first one at the end, so a house
  // must arrive even if one of its kind was passed before.
  for (const HousetypeEnum type : {Vazoz, Tsipa, Tsipa, Lisichka, Tucha, Vazoz}) {
    Run(FindFirst<MovingBackGround>()->Move(type));
    session.Wait(1);
    std::vector<HousetypeEnum> atTheStop;
    for (const auto& house : FindAll<HouseType>()) {
      if (glm::distance(house->GetNode().Position(), stop) < 0.01f) atTheStop.push_back(house->Type());
    }
    // Exactly one house may stand at the stop, and it has to be the one asked for.
    EXPECT_THAT(atTheStop, ElementsAre(type));
    // A bound that holds after every ride; if passed houses were kept, their number would grow
    // with each one.
    EXPECT_LE(FindAll<HouseType>().size(), 9);
  }
}

TEST_F(MathsStageTest, NightFallsAndDayBreaksOnlyWhileTheWorldRides) {
  const auto sky = FindFirst<MovingSky>();
  const auto& music = FindNode("GameMain/Music")->Require<PlaylistController>();
  sky->Move();
  session.WaitUntil("night", [&] { return !sky->IsDay(); }, 30);
  session.Wait(1);
  sky->Stop();
  // Longer than the rest of the night, which takes at most 4 + 15 seconds of riding below. If the
  // time at rest counted, it would be day when the ride goes on.
  session.Wait(25);
  sky->Move();
  session.Wait(4);
  EXPECT_EQ(music.ClipName(), MusicController::NIGHT_THEME);
  // At night the hills are tinted darker, which shows in their red channel.
  EXPECT_LT(FindNode("Hills")->Require<SpriteRenderer>().color.r, 0.7f);
  session.WaitUntil("day", [&] { return sky->IsDay(); }, 15);
  EXPECT_EQ(music.ClipName(), MusicController::DAY_THEME);
}

TEST_F(MathsStageTest, TheRoadAndTheGroundGoOnFromWhereTheyWereStopped) {
  const auto road = FindFirst<MovingRoad>();
  road->SetRoadOffsetY(2.7f);
  road->Move();
  // Only the fraction of the offset is kept when the road starts: 2.7 becomes 0.7, a whole number
  // of repeats less.
  EXPECT_NEAR(road->RoadOffsetY(), 0.7f, 1e-4);
  session.Wait(0.5f);
  road->Stop();
  const float reached = road->RoadOffsetY();
  session.Wait(0.5f);
  // The offset falls as the road moves: from 0.7 to below 0.5 in half a second.
  EXPECT_LT(reached, 0.5f);
  EXPECT_EQ(road->RoadOffsetY(), reached);

  const auto ground = FindFirst<PlaneForGround>();
  const auto opacity = [&] { return ground->Material().GetNumber(PlaneForGround::OPACITY); };
  const float full = opacity();
  ground->Move();
  session.Wait(0.2f);
  EXPECT_LT(opacity(), full);
  ground->Stop();
  session.Wait(0.6f);
  // The ground is fainter while it moves and regains its full opacity shortly after the stop.
  EXPECT_FLOAT_EQ(opacity(), full);
}

TEST_F(MathsStageTest, TheCartClosesItsGapsAndLeavesATenThatIsOnThePanAlone) {
  auto& helper = spawner->SpawnHelperWithNumbers(FindNode("LeftLandSlot")->Position(), kNoRotation, "Tsipa");
  auto& cart = helper.Require<HelperNumbersSlot>();
  // Ordered by value, so places() lists the cards as 2, 4, 7, 10, not in the order in which they
  // were added.
  std::map<int, Ref<MovableNumber>> cards;
  for (const int value : {2, 7, 4, 10}) cards[value] = spawner->SpawnNumber(value, Vec3(0)).Require<MovableNumber>();
  for (const int value : {2, 7, 4}) cart.AddNumber(*cards[value]);
  // The column of the ten follows from the ordinary cards, so these are added first and the ten
  // last.
  cart.CalculateTenColumnIndex();
  cart.AddTen(*cards[10]);
  cart.RefreshSlots();
  cart.SetDragable(true);
  session.Step(2);
  // Gives the name of the node that each card hangs on, or an empty string for a card that is held
  // by a finger.
  const auto places = [&] {
    std::vector<std::string> names;
    for (const auto& [value, card] : cards)
      names.push_back(card->GetNode().Parent() ? card->GetNode().Parent()->name : "");
    return names;
  };
  const auto at = [&](int value) { return ScreenCenterOf(cards[value]->GetNode()); };
  // Added as 2, 7, 4, the cards take places 0, 1 and 2. The ten stands in the column of the last
  // of them: three cards give Ten2, two give Ten1.
  EXPECT_THAT(places(), ElementsAre("Place0", "Place2", "Place1", "Ten2"));
  session.Press(at(2));
  session.Slide({300, 600}, 0.1f);
  // The last card, the 4, moves into the gap that the 2 left at place 0, while the 7 stays where
  // it is.
  EXPECT_THAT(places(), ElementsAre("", "Place0", "Place1", "Ten1"));
  // A card that is locked while a finger holds it has to return to the cart. Its old place is
  // taken, so it joins at the end and the ten moves back to Ten2.
  cards[2]->SetDragable(false);
  session.Release();
  session.Step();
  EXPECT_THAT(places(), ElementsAre("Place2", "Place0", "Place1", "Ten2"));

  const auto left = FindFirst<LeftScaleSlot>();
  session.Drag(at(10), ScreenCenterOf(left->GetNode()));
  session.Step();
  session.Press(at(4));
  session.Step();
  // Lifting the 4 rearranges the cart, but the ten now belongs to the pan and must keep its parent
  // there.
  EXPECT_THAT(places(), ElementsAre("Place0", "", "Place1", "Only"));
  // Back on the cart, the ten goes to the column that suits the two cards left there, not to the
  // one it came from.
  left->TakeLastNumber(true).PutBackOnSlot();
  EXPECT_THAT(places(), ElementsAre("Place0", "", "Place1", "Ten1"));

  spawner->ObjectPoolManager->BackHelperWithNumber(helper);
  session.Step();
  // The cards on the cart go with the helper. The 4 is left out, as it is still held by the
  // finger.
  EXPECT_FALSE(cards[2] || cards[7] || cards[10]);
}

TEST_F(MathsStageTest, AnAnimalDroppedBesideThePanGoesBackAndStaysPutOnceLocked) {
  const Vec3 spot(2, -2.6f, 0);
  Animal& animal = RunTo(spot);
  for (const Vec2 drop : {Vec2(200, 600), Vec2(200, 10), Vec2(860, 10)}) {
    session.Drag(Grip(animal), drop, 0.2f);
    session.Wait(1.5f);
    EXPECT_LT(glm::distance(animal.GetNode().Position(), spot), 1e-3);
    // A negative x scale would mean that the animal stays mirrored after running back.
    EXPECT_GT(animal.GetNode().LocalScale().x, 0);
    ASSERT_TRUE(animal.MovableAnimal().Dragable());
  }
  session.Drag(Grip(animal), {200, 600}, 0.2f);
  // Two frames after the drop the animal is still on its way back; locked now, it must finish the
  // way without becoming draggable again.
  session.Step(2);
  animal.MovableAnimal().Lock();
  session.Wait(1.5f);
  session.Drag(Grip(animal), ScreenCenterOf(pan->GetNode()));
  session.Step();
  EXPECT_EQ(pan->Number(), 0);
}

// A finger may already slide in the frame that it lands in: the touch begins where it landed, and takes the animal.
TEST_F(MathsStageTest, AnAnimalPressedAndMovedInOneFrameIsPickedUp) {
  Animal& animal = RunTo({2, -2.6f, 0});
  const Vec2 onPan = Camera::Main()->WorldToScreen(pan->GetNode().Position() + Vec3(0, 0.4f, 0));
  // Posted straight to the platform, with no step after it, so that the press and the move that
  // follows reach the game in one frame.
  session.GetPlatform().Post({.kind = InputEvent::Kind::PointerDown, .finger = 0, .position = Grip(animal)});
  // Almost a third of the way to the pan, so the finger has already moved on when the frame looks
  // at it.
  session.Move(Lerp(Grip(animal), onPan, 0.3f));
  session.Slide(onPan, 0.3f);
  session.Release();
  session.Wait(1);
  EXPECT_EQ(pan->Number(), 1);
}

TEST_F(MathsStageTest, ThePanCountsItsAnimalsAloudAndGivesThemBackClean) {
  // Both counters are static and no level runs here to set them, so the test does it by hand.
  MusicController::CurentStateCount = MusicController::CurentScaleStateCount = 1;
  Animal& jumper = Spawn();
  Run(jumper.ShowJump(pan, pan->GetSlotsForAnimal(AnimalType::Lion)[2], 0));
  Animal& runner = RunTo({2, -3.3f, 0});
  // Dropped nearly on top of the seated lion, the second one must get a free slot of its own.
  session.Drag(Grip(runner), Grip(jumper) + Vec2(10, 0));
  session.Step();
  EXPECT_EQ(runner.GetNode().Parent()->name, "Front3");
  ASSERT_EQ(pan->Number(), 2);

  // Earlier lines are cleared so that only sounds caused by the taps are found below.
  session.Forget();
  // Taps in quick succession must not start overlapping counts; with two animals the count ends at
  // two.
  for (int tap = 0; tap < 3; ++tap) session.Tap(ScreenCenterOf(pan->GetNode()));
  // No sound is expected for 11, and asking for it must not even log a warning.
  SoundExtensions::PlayNumberSound(11);
  session.Step();
  EXPECT_TRUE(session.Printed("sound OneEn") && session.Printed("sound TwoEn"));
  EXPECT_FALSE(session.Printed("sound ThreeEn") || session.Printed("log warning"));
  EXPECT_TRUE(FindNode("little1") && FindNode("little2"));

  Run(pan->RemoveAnimals());
  session.WaitUntil("both to be pooled", [] { return !FindFirst<Animal>(); }, 5);
  // The same address proves that the animal came out of the pool and was not made anew. The checks
  // that follow make sure that it brought neither its slot nor its number along.
  EXPECT_EQ(&Spawn(), &jumper);
  EXPECT_FALSE(jumper.OnSlot() || FindNode("little1"));
  // An index below zero gives the first slot.
  EXPECT_EQ(pan->GetSlotForAnimal(-9, AnimalType::Lion)->name, "Front0");
}

TEST_F(MathsStageTest, AnAnimalIsAskedForByItsNameWithoutTheBlanksAroundIt) {
  EXPECT_EQ(spawner->SpawnAnimal(" Lion ", {9, -3, 0}, kNoRotation).name, "Lion");
  EXPECT_TRUE(spawner->SpawnAnimal("  ", {9, -3, 0}, kNoRotation).Get<Animal>()) << "any kind";
}

TEST_F(MathsStageTest, TheScaleEndsOnTheLastTiltAskedFor) {
  const auto scale = FindFirst<Scale>();
  Run(scale->ToRight());
  // Started but not awaited, so the next tilt is asked for while this one is under way.
  Start(session, scale->ToLeft());
  session.Wait(0.2f);
  Run(scale->ToRight());
  // Time in which the abandoned tilt to the left would pull the pans back if it were still
  // running.
  session.Wait(1);
  EXPECT_LT(pan->GetNode().Position().y, FindFirst<LeftScaleSlot>()->GetNode().Position().y);
}

TEST_F(MathsStageTest, ThePictureSkyFadesEachPictureInFiveSteps) {
  Node& sky = Node::Create("PictureSky");
  std::vector<Ref<SkySprite>> pictures;
  for (int i = 0; i < 3; ++i) {
    Node& picture = Node::Create("Picture", &sky);
    picture.Add<SpriteRenderer>();
    pictures.emplace_back(picture.Add<SkySprite>());
  }
  SkyBuffer buffer(pictures);
  // The fourth round takes the first picture again, so the buffer goes round in a circle.
  for (const int front : {0, 1, 2, 0}) {
    const Ref<SkySprite> picture = buffer.GetNextSkySprite();
    EXPECT_EQ(picture, pictures[front]);
    // The picture in front must be drawn above the one that comes next, or its fading would reveal
    // nothing.
    EXPECT_GT(picture->Require<SpriteRenderer>().sortingLayer,
              pictures[(front + 1) % 3]->Require<SpriteRenderer>().sortingLayer);
    // Five steps of 0.2 use up the opacity of 1. Only the fifth may report the end, although 0.2
    // has no exact float value.
    for (int step = 1; step <= 5; ++step) EXPECT_EQ(picture->HideByAlpha(0.2f), step == 5);
    // Without this the first picture would still be transparent when its turn comes again, and its
    // first step would already report the end.
    picture->ResetAlpha();
  }
}

}  // namespace
}  // namespace Vyx::Arithmetic
