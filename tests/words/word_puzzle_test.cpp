// The word puzzle, played by touch.
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "engine/audio/mixer.h"
#include "engine/input/pointers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "engine/tween/tween.h"
#include "play/bots/words_bot.h"
#include "play/script.h"
#include "support/zone_banner.h"
#include "words/creatures/creature_controller.h"
#include "words/play_field/object_manipulator.h"
#include "words/word_model/word_generator.h"
#include "words/word_model/word_part_acceptor.h"
#include "words/word_ui/parent_control_popup.h"

namespace Vyx::Puzzle {
namespace {

using play::WordsBot;

class WordPuzzleTest : public testing::Test {
 protected:
  explicit WordPuzzleTest(const play::Options& options = {}) : session(options) {}

  void Play(std::string_view script) { play::Play(session, script); }

  // The English edition's first word is "cup". Returns when every part is being carried.
  void EnterCup() {
    Play("open WordsEng");
    WordsBot::EnterLevel(session);
    for (const char* name : {"c", "u", "p"}) AwaitCarried(name);
  }
  void AwaitCarried(const std::string& name) {
    session.WaitUntil(name + " to be carried", [&] { return Carrier(name) && !Carrier(name)->Busy; }, 15);
  }
  void HoldGateButton(bool right) {
    session.Wait(0.2f);
    const std::string prompt = FindNode("Panel/Prompt")->Require<Text>().text;
    for (const auto& button : FindAll<ParentalButton>()) {
      if ((button->PopupText() == prompt) == right) return session.Hold(ScreenCenterOf(button->GetNode()), 2.2f);
    }
  }

  template <class T>
  static Ref<T> Named(const std::string& name) {
    for (const auto& found : FindAll<T>()) {
      if (found->Name() == name) return found;
    }
    return nullptr;
  }
  static WordsBot::Part Part(const std::string& name) { return Named<MovableObject>(name); }
  static WordsBot::Slot Slot(const std::string& name) { return Named<WordPartAcceptor>(name); }
  static Ref<CreatureController> Carrier(const std::string& name) {
    return Part(name)->GetNode().GetInParents<CreatureController>();
  }

  play::Session session;
};

class EditionTest : public WordPuzzleTest, public testing::WithParamInterface<const char*> {};

TEST_P(EditionTest, EveryWordCanBeAssembledAndIsSpoken) {
  play::Open(session, GetParam());
  const auto words = FindFirst<WordGenerator>()->Words();
  ASSERT_GE(words.size(), 35);
  // A reset closes the four free words too, so that the curriculum leads through all of them.
  Play("tap Options");
  HoldGateButton(true);
  session.TapWhenFree("Reset");
  play::Solve(session, static_cast<int>(words.size()) + 1);
  for (const Word& word : words) {
    EXPECT_TRUE(Settings().Has(word.WordName)) << word.WordName;
    EXPECT_TRUE(session.Printed("stat WORDS_CompleteWord " + word.WordName));
    EXPECT_TRUE(session.Printed("sound " + word.WordName + "_слоги"));
  }
  EXPECT_FALSE(session.Printed("log warning"));  // as for an unknown sound

  // With every card earned, any word may come.
  play::Solve(session, 2);
  std::vector<std::string> completed;
  for (const std::string& line : session.Lines()) {
    if (line.starts_with("stat WORDS_CompleteWord ")) completed.push_back(line);
  }
  const std::set<std::string> lastThree(completed.end() - 3, completed.end());
  EXPECT_GT(lastThree.size(), 1u);
  Play("leave");
}

INSTANTIATE_TEST_SUITE_P(, EditionTest, testing::Values("Words", "WordsEng"),
                         [](const auto& info) { return info.param; });

TEST_F(WordPuzzleTest, APartInAWrongSlotIsFetchedBackAndFreesOnlyItsOwnSlot) {
  EnterCup();
  WordsBot::Put(session, Part("c"), Slot("p"));
  EXPECT_TRUE(session.Printed("stat WORDS_PushPartToWrong c"));
  EXPECT_FALSE(session.Printed("sound WordRight"));
  WordsBot::Put(session, Part("u"), Slot("u"));     // must not call off the creature that is fetching
  EXPECT_TRUE(session.Printed("sound WordRight"));  // which tells a child who cannot read that it is right
  AwaitCarried("c");
  EXPECT_FALSE(Slot("p")->AttachedMovableObject);

  WordsBot::Put(session, Part("p"), Slot("p"));
  WordsBot::Put(session, Part("c"), Slot("p"));  // full, so it falls to the floor
  EXPECT_TRUE(session.Printed("stat Words_PushPartToFloor c"));
  AwaitCarried("c");
  EXPECT_EQ(Slot("p")->AttachedMovableObject, Part("p"));

  // The last part makes the word whole, and the slots' outlines go.
  const Node& outline = Slot("c")->GetNode().Child(0);
  ASSERT_TRUE(outline.IsActive());
  WordsBot::Put(session, Part("c"), Slot("c"));
  session.WaitUntil("the word", [&] { return session.Printed("stat WORDS_CompleteWord cup"); });
  EXPECT_FALSE(outline.IsActive());
  session.WaitUntil("the word to be spoken", [&] { return session.Printed("sound cup_rus"); });
}

TEST_F(WordPuzzleTest, AHeldPartIsSpokenAndItsSlotPulsesUntilItIsDropped) {
  EnterCup();
  WordsBot::PickUp(session, Part("u"));
  WordsBot::CarryTo(session, {0, 2.2f, 0});
  const Node& outline = Slot("u")->GetNode().Child(0);
  session.WaitUntil("a pulse", [&] { return outline.LocalScale().x > 0.55f; }, 5);
  session.WaitUntil("a creature to jump for it", [&] { return session.Printed("sound MinionThrowJump"); }, 5);
  EXPECT_TRUE(Use<Mixer>().IsPlaying("u"));
  session.Release();
  EXPECT_EQ(outline.LocalScale().x, 0.5f);
  EXPECT_FALSE(Use<Mixer>().IsPlaying("u"));

  // The creature that reached for it must not be stopped by that old reach when it has moved on to other work.
  AwaitCarried("u");
  WordsBot::Put(session, Part("u"), Slot("c"));
  AwaitCarried("u");
}

// Wanderers keep apart by themselves, so the two are brought side by side in the middle, one nearer the back of the
// floor than the other: each bumps through its own side, and walks off away from the other.
TEST_F(WordPuzzleTest, CreaturesThatMeetBumpAndWalkApart) {
  Play("open Words");  // a word of two parts
  WordsBot::EnterLevel(session);
  auto creatures = FindAll<CreatureController>();
  ASSERT_EQ(creatures.size(), 2);
  std::array<Vec3, 2> last{};
  std::array<bool, 2> rested{};  // at its own place, after which it wanders
  session.WaitUntil("both to wander with their parts", [&] {
    bool walking = true;
    for (size_t i = 0; i < 2; ++i) {
      const Vec3 now = creatures[i]->GetNode().Position();
      const auto part = creatures[i]->AttachedMovableObject;
      const bool holds = part && part->GetNode().IsInside(creatures[i]->GetNode());
      rested[i] = rested[i] || (holds && glm::distance(now, creatures[i]->SpecialTarget->Position()) < 0.2f);
      walking = walking && now != last[i] && holds && rested[i];
      last[i] = now;
    }
    return walking;
  });
  std::ranges::sort(creatures, {}, [](const auto& creature) { return creature->GetNode().Position().x; });
  Node& left = creatures[0]->GetNode();
  Node& right = creatures[1]->GetNode();
  KillTweens(left);
  KillTweens(right);
  const Vec3 met(-0.8f, left.Position().y, 0);  // with room on both sides
  left.SetPosition(met);
  right.SetPosition(met + Vec3(1.6f, 0.6f, 0));
  const size_t since = session.Lines().size();
  session.Wait(5);
  EXPECT_EQ(std::count(session.Lines().begin() + since, session.Lines().end(), "sound MinionsCollide"), 2);
  EXPECT_LT(left.Position().x, met.x);
  EXPECT_GT(right.Position().x, met.x + 1.6f);
}

TEST_F(WordPuzzleTest, LeavingInMidDragSilencesThePart) {
  EnterCup();
  WordsBot::PickUp(session, Part("c"));
  Play("back\nuntil scene MenuScene");
  EXPECT_FALSE(Use<Mixer>().IsPlaying("c"));
  session.Release();
  Play("solve 1");
}

TEST_F(WordPuzzleTest, TheTutorialShowsAPartItsSlotAndGivesItBack) {
  EnterCup();
  const auto shown = [] {
    for (const auto& part : FindAll<MovableObject>()) {
      if (part->GetNode().Position() == Slot(part->Name())->GetNode().Position()) return part;
    }
    return WordsBot::Part();
  };
  session.WaitUntil("a demonstration", [&] { return shown() != nullptr; });
  const std::string name = shown()->Name();
  EXPECT_TRUE(FindNode("finger(Clone)"));
  EXPECT_FALSE(Slot(name)->AttachedMovableObject);
  AwaitCarried(name);
  EXPECT_FALSE(FindNode("finger(Clone)"));

  // A level that ends in mid-flight takes the demonstration with it.
  session.WaitForNode("finger(Clone)");
  Play("tap GameUi(Clone)/Album\nwait 0.2\ntap Place0\nwait 8\nsolve 1");
  EXPECT_TRUE(session.Printed("stat WORDS_CompleteWord dog"));
}

TEST_F(WordPuzzleTest, TheTutorialNeverPullsAPartOutOfItsSlot) {
  Play("open WordsEng");
  WordsBot::EnterLevel(session);
  session.Wait(12.1f);  // the hint has just chosen the first part, and waits for its creature to have rested
  const auto parts = FindAll<MovableObject>();
  const auto slot = Slot(parts[0]->Name());
  WordsBot::Put(session, parts[0], slot);
  // That creature fetches another part, and comes to rest with it.
  WordsBot::PickUp(session, parts[1]);
  session.Release();
  EXPECT_FALSE(session.TryWaitUntil([&] { return !parts[0]->GetNode().IsInside(slot->GetNode()); }, 20));
}

TEST_F(WordPuzzleTest, AWordPickedWithTheLastPartInHandIsPlayedToItsEnd) {
  EnterCup();
  for (const char* name : {"c", "u"}) WordsBot::Put(session, Part(name), Slot(name));
  WordsBot::PickUp(session, Part("p"));
  WordsBot::CarryTo(session, Slot("p")->GetNode().Position());
  session.Press(ScreenCenterOf(session.WaitForNode("GameUi(Clone)/Album")), 1);
  session.Release(1);
  session.Release();
  Play("wait 0.2\ntap Place0\nwait 15");
  EXPECT_EQ(WordGenerator::CurrentWord.WordName, "dog");
}

// Parts are snatched and dropped anywhere at any moment, which interrupts every errand at every step.
TEST_F(WordPuzzleTest, NoCarelessPlayLeavesAWordUnfinishable) {
  EnterCup();
  std::mt19937 dice(1);
  const auto any = [&](const auto& list) { return list[dice() % list.size()]; };
  for (int round = 0; round < 6; ++round) {
    WordsBot::EnterLevel(session);
    const auto parts = FindAll<MovableObject>();
    const auto slots = FindAll<WordPartAcceptor>();
    for (int move = 0; move < 100; ++move) {
      const auto part = any(parts);
      const auto slot = any(slots);
      session.Press(Camera::Main()->WorldToScreen(part->GetNode().Position()));
      // With one slot kept empty, the word is never completed by chance.
      const bool toSlot = slot != slots.front() && slot->Name() != part->Name() && dice() % 3 == 0;
      const Vec3 place = toSlot ? slot->GetNode().Position() : Vec3(any(std::array{-4, 0, 4}), 0.5f, 0);
      session.Move(Camera::Main()->WorldToScreen(place - Vec3(0, ObjectManipulator::_yDelta, 0)));
      session.Step(any(std::array{0, 0, 5, 80, 120}));
      session.Release();
      session.Step(any(std::array{0, 1, 3, 10, 30, 50, 70, 90, 130}));
    }
    for (const auto& part : parts) {
      if (!Slot(part->Name())->CorrectPart) AwaitCarried(part->Name());
    }
    Play("solve 1");
  }
}

TEST_F(WordPuzzleTest, ACardPickedInTheAlbumIsPlayedOnceAndAnEmptyPlaceIsDead) {
  Play("open Words\nwait 1\ntap MenuButtons/Album\nwait 0.2\ntap Place5\nwait 1\ntap Place1\nsolve 1");
  EXPECT_TRUE(session.Printed("stat WORDS_CompleteWord коза"));
  EXPECT_EQ(WordGenerator::CurrentWord.WordName, "мячик");
  EXPECT_EQ(Settings().GetString("Special"), "true");
}

TEST_F(WordPuzzleTest, TheGateGuardsTheResetWhichLeavesTheOtherEditionAlone) {
  Play("open Words\nsolve 1\nleave\nopen WordsEng\nsolve 1\nback\nuntil scene MenuScene\nwait 1\ntap Options");
  HoldGateButton(false);
  EXPECT_FALSE(FindNode("Gate(Clone)") || FindNode("Reset"));
  Play("tap Options");
  HoldGateButton(true);
  Play("tap Settings(Clone)/Panel/Row/Music\ntap Reset");
  EXPECT_FALSE(Use<Mixer>().IsMusicOn());
  EXPECT_FALSE(Settings().Has("cup") || Settings().Has("dog") || Settings().Has("SpecialEng"));
  EXPECT_TRUE(Settings().Has("мячик") && Settings().Has("Special"));
}

TEST(WordProgressTest, ACardIsOnDiskAsSoonAsItIsEarned) {
  const TemporaryFolder folder;
  play::Options options;
  options.dataFolder = folder.Path();
  play::Session session(options);
  play::Play(session, "open WordsEng\nsolve 1");
  session.WaitUntil("the card to be stored", [&] {
    const auto stored = SettingsStore::Parse(ReadFile(folder.Path() / "store.json"));
    return stored && stored->contains("cup");
  });
}

// The Russian edition's film plays inside the game: the back key leads to the fairground, as the home button does
// later, while the film runs and while it fades, and the menu that the film would have led to never comes.
TEST(WordFilmTest, TheBackKeyLeadsToTheFairgroundAndTheGameOpensAgain) {
  for (const float after : {1.f, 3.1f}) {
    play::Session session;
    play::Play(session, fmt::format("tap Words\nuntil scene _Start\nwait {}\nback\nuntil scene Tovalinka", after));
    EXPECT_THAT(session.Lines(), testing::Not(testing::Contains("quit"))) << after;
    EXPECT_THAT(session.Lines(), testing::Not(testing::Contains("scene Main"))) << after;
    play::Open(session, "Words");
  }
}

// The server has to be there before the app starts.
struct BannerServer {
  testing_support::TestServer server;
};

class WordBannerTest : public BannerServer, public WordPuzzleTest {
 protected:
  WordBannerTest() : WordPuzzleTest(OptionsFor(server)) {
    Play("wait 1\nopen WordsEng\nsolve 1\nback\nuntil scene MenuScene\nwait 1\ntap BannerPicture");
  }

  static play::Options OptionsFor(testing_support::TestServer& server) {
    play::Options options;
    options.settings = testing_support::OfferZoneBanner(server);
    return options;
  }
};

TEST_F(WordBannerTest, ItsPageOpensOnlyPastThePuzzlesOwnGate) {
  HoldGateButton(false);
  EXPECT_FALSE(FindFirst<ParentControlPopup>());
  EXPECT_FALSE(session.Printed("open "));
  Play("tap BannerPicture");
  HoldGateButton(true);
  EXPECT_TRUE(session.Printed("open https://shop.test/"));
  EXPECT_THAT(server.RequestLines(), testing::IsSupersetOf({"GET /shown", "GET /tapped"}));
  EXPECT_FALSE(FindFirst<ParentControlPopup>() || FindNode("BannerPicture") || FindNode("Reset"));
  Play("solve 1\nleave");
}

TEST_F(WordBannerTest, AGateWhoseBannerWasClosedOpensNothing) {
  Play("wait 0.2\nback");
  HoldGateButton(true);
  EXPECT_FALSE(session.Printed("open "));
  EXPECT_FALSE(FindFirst<ParentControlPopup>() || FindNode("Reset"));
}

TEST_F(WordPuzzleTest, TheAlbumTurnsOnePageAtAFlick) {
  Play("open WordsEng\nwait 1\ntap MenuButtons/Album\nwait 0.2\ndrag 0.6,0.5 0.45,0.5 0.2\nwait 1.5");
  EXPECT_NEAR(ScreenCenterOf(*FindNode("Page1")).x, 640, 1);
  Play("drag 0.6,0.5 0.45,0.5 0.6\nwait 1.5");
  EXPECT_NEAR(ScreenCenterOf(*FindNode("Page1")).x, 640, 1);
  Play("tap Previous\nwait 1.5");
  EXPECT_FALSE(FindNode("Previous"));
}

// From 4:3 to 20:9, the scenery of the menu and of the room fills the screen, and a wide screen loses none of the
// height that 16:9 shows: it sees more of the sides instead.
TEST(WordSceneryTest, FillsEveryScreenAndAWideOneLosesNoHeight) {
  for (const IVec2 size : {IVec2{1024, 768}, IVec2{1280, 720}, IVec2{1600, 720}}) {
    play::Options options;
    options.size = size;
    play::Session session(options);
    for (const auto& [step, scenery] :
         {std::pair{"open WordsEng\nwait 6", "Menu/Meadow"}, {"tap Play\nwait 5", "Stage/Room"}}) {
      play::Play(session, step);
      const Camera& camera = *Camera::Main();
      const Vec3 corner = camera.ScreenToPlane({0, 0}), opposite = camera.ScreenToPlane(Vec2(size));
      const Rect seen = Rect::Between(glm::min(Vec2(corner), Vec2(opposite)), glm::max(Vec2(corner), Vec2(opposite)));
      const Rect drawn = FindNode(scenery)->Require<SpriteRenderer>().Bounds();
      SCOPED_TRACE(fmt::format("{} at {}x{}", scenery, size.x, size.y));
      EXPECT_LE(drawn.x, seen.x);
      EXPECT_LE(drawn.y, seen.y);
      EXPECT_GE(drawn.Max().x, seen.Max().x);
      EXPECT_GE(drawn.Max().y, seen.Max().y);
      EXPECT_GE(seen.height, 1136.f * 9 / 16 / 80 - 0.01f);
    }
  }
}

}  // namespace
}  // namespace Vyx::Puzzle
