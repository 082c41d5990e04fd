// The four minigames, played by touch.
#include <numeric>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_group.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/core/assets.h"
#include "engine/core/type.h"
#include "maths/actors/helper_with_numbers.h"
#include "maths_game_test.h"
#include "support/yaml.h"

namespace Vyx::Arithmetic {
namespace {

// In decibels, over the tenths of a second that are not much quieter than the loudest, as it is played.
float Loudness(const AudioClip& clip) {
  // The samples are read as a flat run of floats in which the channels take turns, so every length
  // below is multiplied by the channel count.
  VorbisReader reader(clip.ReadSamples());
  // The length comes from a float product and is rounded down; the 4096 extra floats keep the last
  // samples from being cut off by that.
  std::vector<float> samples(
      static_cast<size_t>(reader.Seconds() * static_cast<float>(reader.Rate() * reader.Channels())) + 4096);
  size_t count = 0;
  while (const size_t read = reader.Read(std::span(samples).subspan(count))) count += read;
  // Floats in a tenth of a second: at 44100 Hz in stereo, 44100 * 2 / 10 = 8820.
  const size_t block = static_cast<size_t>(reader.Rate() * reader.Channels() / 10);
  std::vector<float> powers;
  // An unfinished block at the end is dropped, so a clip must last at least a tenth of a second
  // for the maximum below to have something to look at.
  for (size_t start = 0; start + block <= count; start += block) {
    const auto part = std::span(samples).subspan(start, block);
    // The inner product of a block with itself is the sum of its squares; divided by the length it
    // is the mean power.
    powers.push_back(std::inner_product(part.begin(), part.end(), part.begin(), 0.f) / static_cast<float>(block));
  }
  // A twentieth of the highest power is about 13 dB below it. Pauses and fading tails fall under
  // this gate and so do not pull the average down.
  const float gate = std::ranges::max(powers) / 20;
  std::erase_if(powers, [gate](float power) { return power < gate; });
  const float power = std::reduce(powers.begin(), powers.end()) / static_cast<float>(powers.size());
  // Power converts with a factor of 10 and volume, being an amplitude, with 20: half the volume
  // lowers the result by about 6 dB.
  return 10 * std::log10(power) + 20 * std::log10(clip.Volume());
}

class MathsMinigamesTest : public MathsGameTest {
 protected:
  // Puts a card that must be refused. The line count is taken before the card is put, so a refusal
  // printed while it is still being laid is not missed. The refused card is expected at the back
  // of the cart, whatever its place was before.
  void ExpectTakenBack(int card, int leftAfterwards) {
    const size_t since = session->Lines().size();
    MathsBot::PutCard(*session, card);
    session->WaitUntil("the refusal", [&] { return session->Printed("sound LoseEn", since); });
    // The cart is asked for afresh on each pass, and the next card can be put only once its cards
    // can be dragged again.
    session->WaitUntil("the cart", [] { return Cart().front()->Dragable(); });
    EXPECT_EQ(Left(), leftAfterwards) << card;
    EXPECT_EQ(Cart().back()->Value(), card);
    EXPECT_EQ(State(), MinigameStates::Playing);
  }
  // What is said from now to the level's end.
  std::vector<std::string> WordsToTheEnd() {
    const size_t since = session->Lines().size();
    AwaitLevelEnd();
    auto sounds = After("sound ", since);
    // Spoken words end in "En", effects do not. A refusal, "LoseEn", would stay in the list, so an
    // exact match also proves that there was none.
    std::erase_if(sounds, [](const std::string& sound) { return !sound.ends_with("En"); });
    return sounds;
  }
  static std::vector<Ref<MovableNumber>> Cart() { return Current().HelperWN->HelperSlot().MovableNumbers(); }
};

TEST_F(MathsMinigamesTest, AnimalsAreCountedOnUntilThePansBalanceAndTheRestLeave) {
  OpenAt(BringMany);  // the card 6, with four of seven animals seated
  EXPECT_EQ(After("sound Particles").size(), 1) << "an empty pan has no card to be taken away";
  EXPECT_EQ(Left(), 6);
  EXPECT_EQ(Right(), 4);
  MathsBot::PutAnimal(*session);
  // Gives the scale time to tilt before the heights of the pans are compared.
  session->Wait(1);
  // Five animals are still lighter than the card.
  EXPECT_LT(FindFirst<LeftScaleSlot>()->GetNode().Position().y,
            FindFirst<RightScaleSlot>()->GetNode().Position().y - 0.1f);
  // The sixth animal balances the card 6. The seventh is still beside the pan, but from here on it
  // cannot be dragged either.
  MathsBot::PutAnimal(*session);
  EXPECT_TRUE(session->Printed("sound FiveEn") && session->Printed("sound SixEn"));
  EXPECT_FALSE(std::ranges::any_of(FindAll<MovableAnimal>(), &MovableAnimal::Dragable));
  EXPECT_THAT(WordsToTheEnd(), ElementsAre("WinEn"));
  // The one animal of the seven that was not needed has gone by the time the level ends.
  EXPECT_EQ(FindAll<Animal>().size(), 6);
}

TEST_F(MathsMinigamesTest, ALevelSolvedWhileAnimalsStillArriveIsWonOnceAndStartsNoTutorial) {
  OpenAt(BringFew, 1);
  Play("solve 1");
  // The plan that the running game uses is changed in place: level 1 is solved first, and level 2
  // is rewritten before its animals arrive.
  const auto level = Load<GameTemplate>("levels/plan")->_Blocks[BringFew]->Levels[2].get();
  Reader reader;
  // The card 1 is balanced by the first of eight animals, which leaves seven still on their way
  // when the level is solved.
  TypeOf<NumbersAnimalsData>().Read(testing_support::Yaml("{_number: 1, _animalCount: 8}"), level, reader);
  session->WaitUntil("the first animal",
                     [] { return std::ranges::any_of(FindAll<MovableAnimal>(), &MovableAnimal::Dragable); });
  MathsBot::PutAnimal(*session);
  ASSERT_EQ(Right(), 1);
  // Without this state the level would be an ordinary one, and the rest of the test would prove
  // nothing.
  ASSERT_EQ(State(), MinigameStates::Showing);
  // The expectation sits inside the condition so that it is checked each time the wait looks, not
  // just at the end. Two completions are the level of "solve 1" and this one.
  session->WaitUntil("the end", [&] {
    EXPECT_FALSE(FindNode("Hand(Clone)") || std::ranges::any_of(FindAll<MovableAnimal>(), &MovableAnimal::Dragable));
    return Completed().size() == 2;
  });
  // Time for a second win to show itself, should the late animals cause one.
  session->Wait(3);
  EXPECT_EQ(Completed().size(), 2);
}

TEST_F(MathsMinigamesTest, WrongCardsGoBackToTheCart) {
  OpenAt(PickMany, 1);  // ten animals; 3, 5 and 10
  ExpectTakenBack(3, 0);
  ExpectTakenBack(5, 0);
  MathsBot::PutCard(*session, 10);
  EXPECT_THAT(WordsToTheEnd(), ElementsAre("WinEn"));
}

TEST_F(MathsMinigamesTest, ASumTakesBackWhatCannotFitAndIsReadOut) {
  OpenAt(FirstSums, 2);  // four animals; 1, 3 and 5
  // 5 is more than the four animals, so it is refused even as the first card.
  ExpectTakenBack(5, 0);
  MathsBot::PutCard(*session, 3);
  // 3 + 5 = 8 is too much as well; only the 5 goes back and the 3 stays on the pan.
  ExpectTakenBack(5, 3);
  MathsBot::PutCard(*session, 1);
  EXPECT_THAT(WordsToTheEnd(), ElementsAre("ThreeEn", "PlusEn", "OneEn", "RavnoEn", "FourEn", "WinEn"));
  EXPECT_EQ(Current().LeftScaleSlot->Numbers.size(), 1);
}

TEST_F(MathsMinigamesTest, ADifferenceTakesItsSecondCardWhileTheScaleStillMoves) {
  OpenAt(FirstDifferences, 2);  // two animals; 5, 3 and 1
  // 1 is less than the two animals, so nothing taken from it could leave 2.
  ExpectTakenBack(1, 0);
  MathsBot::PutCard(*session, 5);
  // Checked without a wait after the 5 was laid: the cart must not stay locked until the scale is
  // at rest.
  EXPECT_TRUE(Cart().front()->Dragable());
  // 5 - 1 = 4 is not 2, so the 1 goes back and the 5 stays.
  ExpectTakenBack(1, 5);
  MathsBot::PutCard(*session, 3);
  EXPECT_THAT(WordsToTheEnd(), ElementsAre("FiveEn", "MinusEn", "ThreeEn", "RavnoEn", "TwoEn", "WinEn"));
  EXPECT_EQ(After("sound Lose").size(), 2);
}

TEST_F(MathsMinigamesTest, TheRewardJingleIsAboutAsLoudAsThePraiseThatItPlaysOver) {
  OpenAt(BringFew);
  const float jingle = Loudness(*Load<AudioClip>("LevelJingle"));
  for (const std::string_view praise : {"WinEn", "WinRu"}) {
    const auto group = Load<SoundGroup>(praise);
    // 3 dB either way is a factor of about two in power.
    for (const auto& variation : group->Variations()) EXPECT_NEAR(jingle, Loudness(*variation), 3) << variation->Name();
  }
}

TEST_F(MathsMinigamesTest, ASumEndsWithAllSoundMuted) {
  // Muted before the game opens, so the whole run has no audible sound whose end a level could
  // wait for.
  Use<Mixer>().StoreMusicMuted(true);
  Use<Mixer>().StoreSoundMuted(true);
  OpenAt(FirstSums);
  Play("solve 2");
  EXPECT_THAT(Completed(), ElementsAre("Sum2_1of2", "Sum3_2of2"));
}

}  // namespace
}  // namespace Vyx::Arithmetic
