// The plan, the walk through it, and the difficulty stars.
#include <set>

#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/core/type.h"
#include "engine/input/pointers.h"
#include "engine/render/camera.h"
#include "maths/game/game.h"
#include "maths/game/level_builder.h"
#include "maths/ui/game_modes_popup.h"
#include "maths_game_test.h"
#include "support/yaml.h"

namespace Vyx::Arithmetic {
namespace {

// Runs whole games through the session and judges them by the names of levels started and
// completed. A level ended by a star counts as completed too, so Completed alone does not prove
// that a level was solved.
class MathsLevelsTest : public MathsGameTest {
 protected:
  void OpenPanel() {
    session->TapWhenFree("LevelPanel/Tab");
    session->WaitUntil("the panel", [] { return FindFirst<GameModesPopup>()->Shown(); });
  }
  void TapStar(int difficulty) { session->TapWhenFree("LevelPanel/Star" + std::to_string(difficulty)); }

  // Nothing of an earlier level is left in the scene.
  void ExpectOnlyThisLevel() {
    // AwaitLevel comes first, because counts taken between two levels would mix the old one with
    // the new.
    const GameData& level = MathsBot::AwaitLevel(*session).Data();
    EXPECT_EQ(FindAll<Animal>().size(), level.Animals.size());
    size_t cards = 0;
    // Cards are sought under each root, so one left behind outside its usual parent is counted as
    // well.
    for (const auto& root : Use<Scenes>().Roots()) cards += root->GetAllInChildren<Number>(true).size();
    EXPECT_EQ(cards, level.Numbers.size());
  }
};

TEST_F(MathsLevelsTest, EveryShippedLevelCanBeWon) {
  OpenAt(BringFew);
  for (const auto& block : Load<GameTemplate>("levels/plan")->_Blocks)
    EXPECT_GE(block->Levels.size(), 2) << block->Name;
  const auto& all = OrderEveryShippedLevel();
  std::set<std::string> names;
  for (const auto& level : all) {
    // Names must be unique, since the final comparison tells levels apart by name alone.
    EXPECT_TRUE(names.insert(level->Name).second) << level->Name;
    const LevelData contents = level->LevelData();
    // Relies on the order of the enum: the types declared before the summation are passed over.
    if (contents.MinigameType < MinigameType::AnimalsNumbersSummation) continue;
    // A card equal to the number of animals would balance the scale by itself, with no sum or
    // difference to work out.
    EXPECT_THAT(contents.Numbers, testing::Not(testing::Contains(contents.AnimalCount))) << level->Name;
  }
  ASSERT_GE(names.size(), 60);
  play::Solve(*session, static_cast<int>(all.size()));
  EXPECT_THAT(Completed(), testing::UnorderedElementsAreArray(names));
}

TEST_F(MathsLevelsTest, ARestartReplaysTheLevelThatWasLeftButNotOneThatWasSolved) {
  const auto restart = [&] {
    // The old session is closed before another opens on the same data folder.
    session.reset();
    session.emplace(play::Options{.dataFolder = data.Path()});
    Play("open Math");
  };
  Play("open Math");
  // The first block's last level, whose win leads into the next block.
  const auto plan = Load<GameTemplate>("levels/plan");
  const auto& levels = plan->_Blocks.at(BringFew)->Levels;
  const std::string last = levels.back()->Name;
  const LevelData lastLevel = levels.back()->LevelData();
  // Solves all but the last level of the block and stops as soon as that one has started.
  Play(fmt::format("solve {}\nuntil stat Math_NUM_LEVEL {}", levels.size() - 1, last));
  restart();
  EXPECT_THAT(Started(), ElementsAre(last));

  // Closed while the animals still cheer.
  for (int animal = lastLevel.OnScales; animal < lastLevel.Numbers.at(0); ++animal) MathsBot::PutAnimal(*session);
  // The session is cut off during the win, so the checks after the restart show that progress is
  // stored before the cheering ends.
  session->WaitUntil("the win", [] { return State() == MinigameStates::Hiding; });
  restart();
  EXPECT_THAT(Started(), ElementsAre(testing::Ne(last)));
  EXPECT_EQ(Settings().GetInt("BlockPointer"), BringToFive);
}

TEST_F(MathsLevelsTest, APartBlockGivesItsCountWithoutRepeatsAndANewDifficultyIsUnlocked) {
  Settings().SetInt("BlockPointer", CountToFive);
  Play("open Math\nsolve 6");
  auto started = Started();
  // This finds a level only when it directly follows itself; a later return of the same level is
  // allowed.
  EXPECT_EQ(std::ranges::adjacent_find(started), started.end());
  EXPECT_FALSE(DifficultyExtension::IsDifficultyActive(1));
  // The sixth win has to play out before the difficulty is unlocked, and the seventh level must
  // not have started by then.
  session->Wait(1);
  EXPECT_TRUE(DifficultyExtension::IsDifficultyActive(1));
  EXPECT_EQ(Started().size(), 6) << "the star is shown first";
  Play("solve 1");
  EXPECT_EQ(Completed().back(), "Bring6_4of7");
}

TEST_F(MathsLevelsTest, AfterTheLastBlockComeRandomLevelsAlsoAfterARestart) {
  OpenAt(LastBlock);
  Play("solve 7\nleave");
  // The pointer now stands one past the plan. RandomState is stored with it, and random levels go
  // on after reopening instead of the pointer being pulled back into the plan.
  EXPECT_EQ(Settings().GetString("RandomState"), "true");
  EXPECT_EQ(Settings().GetInt("BlockPointer"), LastBlock + 1);
  Play("open Math\nsolve 2");
  EXPECT_EQ(Settings().GetString("RandomState"), "true");

  // A star leads back into the plan.
  OpenPanel();
  TapStar(1);
  EXPECT_EQ(Settings().GetString("RandomState"), "false");
  Await("stat Math_NUM_LEVEL Bring6_4of7");
}

TEST_F(MathsLevelsTest, StoredPointersThatDoNotFitThePlanFallBackIntoIt) {
  Play("open Math");
  const int pastTheFirstBlock = static_cast<int>(Load<GameTemplate>("levels/plan")->_Blocks.front()->Levels.size());
  Play("leave");
  // A negative block, or a level below zero, at the block's size or far beyond it, leads to the
  // first block. A block past the end leads to the last one, whose levels are differences.
  for (const auto& [block, level, start] : {std::tuple{-3, 1, "Bring1_"},
                                            {0, 99, "Bring1_"},
                                            {0, pastTheFirstBlock, "Bring1_"},
                                            {0, -1, "Bring1_"},
                                            {99, 0, "Difference"}}) {
    // Started keeps growing over the reopenings, so exactly one more entry proves that the last
    // name belongs to this opening.
    const size_t before = Started().size();
    OpenAt(block, level);
    ASSERT_EQ(Started().size(), before + 1) << block << " " << level;
    EXPECT_THAT(Started().back(), testing::StartsWith(start)) << block << " " << level;
    Play("leave");
  }
}

// The ride goes to the house of the helper who comes.
TEST_F(MathsLevelsTest, OfSeveralHelpersTheOneOfTheLowestFlagComes) {
  OpenAt(BringFew);
  const auto next = Load<GameTemplate>("levels/plan")->_Blocks[BringFew]->Levels[1].get();
  Reader reader;
  // Writes the helpers into the loaded plan itself, before the first level is solved and the
  // second is built. Lisichka is listed first, yet Vazoz is expected, so the order in the list
  // does not decide.
  TypeOf<NumbersAnimalsData>().Read(testing_support::Yaml("{_helpersType: [Lisichka, Vazoz]}"), next, reader);
  Play("solve 1");
  EXPECT_EQ(MathsBot::AwaitLevel(*session).Data().House, HousetypeEnum::Vazoz);
}

TEST_F(MathsLevelsTest, AStarEndsTheLevelOnceInWhateverStateItIs) {
  OpenAt(PickFew);
  // While the scale is still weighing the winning card.
  MathsBot::PutCard(*session, 1);
  // Called directly, without the panel, so that the star and the end of the level arrive before
  // the weighing is over. The card's win and the star must not both complete the level.
  FindFirst<LevelsPool>()->SelectDifficulty(2);
  FindFirst<Game>()->EndCurrentLevel();
  ExpectOnlyThisLevel();
  EXPECT_THAT(Completed(), ElementsAre("Pick1_1of2"));

  // In play, with a card and the sign on the pan.
  MathsBot::PutCard(*session, 1);
  OpenPanel();
  TapStar(1);
  // The pointer moves as soon as the star is tapped, while the level is still being cleared away.
  EXPECT_EQ(Settings().GetInt("BlockPointer"), BringMany);
  AwaitLevelEnd();
  // Cards and sign must be gone from the pans, or they would weigh in the next level.
  EXPECT_EQ(Left() + Right(), 0);
  EXPECT_FALSE(FindNode("Places/Plus"));

  // On the ride: that level is dropped without being played.
  OpenPanel();
  ASSERT_TRUE(FindFirst<Game>()->IsMoving());
  TapStar(0);

  // While the level is being shown.
  session->WaitUntil("the helper", [] { return State() == MinigameStates::Showing; });
  OpenPanel();
  TapStar(3);
  // The tap does not break off the showing; the level ends afterwards.
  ASSERT_EQ(State(), MinigameStates::Showing);
  AwaitLevelEnd();
  ExpectOnlyThisLevel();

  // During the win, which runs to its end.
  MathsBot::PutCard(*session, 3);
  MathsBot::PutCard(*session, 2);
  session->WaitUntil("the win", [] { return State() == MinigameStates::Hiding; });
  OpenPanel();
  TapStar(0);
  Await("sound WinEn");
  Play("solve 1");
  // Bring6_4of7, dropped on the ride, is missing here although it is the third level started. The
  // last Bring1_0of1 comes from the star tapped during the win.
  EXPECT_THAT(Completed(), ElementsAre("Pick1_1of2", "Sum2_1of2", "Bring1_0of1", "Difference1_3of2", "Bring1_0of1"));
  EXPECT_EQ(Started().at(2), "Bring6_4of7");
}

// A monkey seldom hits an animal or a card. This child always does, and never waits for anything to finish.
TEST_F(MathsLevelsTest, AnImpatientChildCannotJamTheGame) {
  OpenAt(CountToFive);
  // A fixed seed makes the same 800 moves come again, so a failure can be repeated.
  Random chance(1);
  const auto onScreen = [](const Node& node) {
    return Camera::Main()->WorldToScreen(node.Position() + Vec3(0, 0.3f, 0));
  };
  for (int move = 0; move < 800; ++move) {
    // With the wand on screen, whims 0 and 1 tap a star, 2 to 19 the wand, 20 to 24 wait, 25 to 69
    // drag to the right pan for the object, and the rest drag anywhere. Without the wand, 2 to 19
    // wait as well.
    const int whim = chance.Range(0, 100);
    const auto objects = FindAll<MovableObject>();
    if (whim < 2) {
      session->Tap(ScreenCenterOf(*FindNode("LevelPanel/Tab")));
      session->Wait(0.4f);
      session->Tap(ScreenCenterOf(*FindNode("LevelPanel/Star" + std::to_string(chance.Range(0, 4)))));
    } else if (const auto wand = FindNode("Screen/Next"); wand && whim < 20) {
      session->Tap(ScreenCenterOf(*wand));
    } else if (whim < 25 || objects.empty()) {
      session->Wait(whim == 24 ? 16 : chance.Range(0.0f, 2.0f));
    } else {
      const Node& object = objects[chance.Range(0, static_cast<int>(objects.size()))]->GetNode();
      // Animals belong on the right pan and anything else that can be moved on the left.
      const Node& pan = *FindNode(object.Get<Animal>() ? "RightScaleSlot" : "LeftScaleSlot");
      const Vec2 anywhere(chance.Range(0.0f, 1280.0f), chance.Range(0.0f, 500.0f));
      session->Drag(onScreen(object), whim < 70 ? onScreen(pan) : anywhere, chance.Range(0.05f, 0.4f));
    }
  }
  EXPECT_GT(Completed().size(), 10);
  // Solving three more levels shows that the game still runs after the last careless move, and the
  // count that follows shows that nothing was left lying about.
  Play("solve 3");
  ExpectOnlyThisLevel();
}

// For 6 animals and cards 3, 4, 2 the pair is 4 + 2, so 4 get the first skin. Cards 2, 2 hold no
// pair that makes 6, so all 6 share one skin. A subtraction is not split, even though its 4 and 2
// would add up to 6.
TEST(MathsLevelBuilderTest, TheAnimalsOfASumAreSplitByItsAddends) {
  const auto inFirstSkin = [](MinigameType type, std::vector<int> cards) {
    LevelData level;
    level.MinigameType = type;
    level.AnimalCount = 6;
    level.Numbers = std::move(cards);
    return LevelBuilder::GetAnimalNumberOfFirstSkin(level);
  };
  EXPECT_EQ(inFirstSkin(MinigameType::AnimalsNumbersSummation, {3, 4, 2}), 4) << "one 3 is not a pair";
  EXPECT_EQ(inFirstSkin(MinigameType::AnimalsNumbersSummation, {2, 2}), 6);
  EXPECT_EQ(inFirstSkin(MinigameType::AnimalsNumbersSubtraction, {4, 2}), 6);
}

}  // namespace
}  // namespace Vyx::Arithmetic
