// Where the creatures come to rest with their parts at the start of a level: over the whole rug, however many they are.
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/storage/settings_store.h"
#include "play/bots/words_bot.h"
#include "words/creatures/creature_controller.h"
#include "words/edition.h"
#include "words/screen_cases.h"
#include "words/word_model/word_generator.h"

namespace Vyx::Puzzle {
namespace {

class CreaturePlacesTest : public OnEveryScreen {
 protected:
  // As if every word of another length had been earned, so that the curriculum goes on with one of this length.
  static void AskForWordsOf(int parts) {
    Settings().SetString(Edition::Current()->specialKey, "true");
    for (const Word& word : FindFirst<WordGenerator>()->Words()) {
      if (word.WordPartsCount == parts) {
        Settings().Delete(word.WordName);
      } else {
        Settings().SetInt(word.WordName, 1);
      }
    }
  }

  // Where each creature stands when it has first brought its part to its own place.
  std::vector<float> RestingPlaces() {
    const auto creatures = FindAll<CreatureController>();
    std::map<const CreatureController*, float> rests;
    session.WaitUntil("every creature to bring its part to its place", [&] {
      for (const auto& creature : creatures) {
        const Node& node = creature->GetNode();
        const auto part = creature->AttachedMovableObject;
        if (part && part->GetNode().IsInside(node) &&
            glm::distance(node.Position(), creature->SpecialTarget->Position()) < 0.2f)
          rests.try_emplace(&*creature, node.Position().x);
      }
      return rests.size() == creatures.size();
    });
    std::vector<float> places;
    for (const auto& [creature, x] : rests) places.push_back(x);
    std::ranges::sort(places);
    return places;
  }
};

// A word of two parts once had both its creatures rest on the left, which left the right half bare.
TEST_P(CreaturePlacesTest, EachHalfOfTheRugHasOneForWordsOfEveryLength) {
  std::set<int> lengths;
  for (const Word& word : FindFirst<WordGenerator>()->Words()) lengths.insert(word.WordPartsCount);
  lengths.erase(1);
  AskForWordsOf(*lengths.begin());
  for (const int parts : lengths) {
    play::WordsBot::EnterLevel(session);
    ASSERT_EQ(WordGenerator::CurrentWord.WordPartsCount, parts);
    const auto places = RestingPlaces();
    const Rect rug = FindNode("Stage/Boundary")->Require<Collider>().Bounds();
    const std::string seen = fmt::format("{} parts, at {:.1f}", parts, fmt::join(places, ", "));
    EXPECT_GE(places.front(), rug.x) << seen;
    EXPECT_LT(places.front(), rug.Center().x) << seen;
    EXPECT_GT(places.back(), rug.Center().x) << seen;
    EXPECT_LE(places.back(), rug.Max().x) << seen;
    if (parts < *lengths.rbegin()) AskForWordsOf(*lengths.upper_bound(parts));
    play::Solve(session, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(, CreaturePlacesTest, EveryScreenCase(), NameOf);

}  // namespace
}  // namespace Vyx::Puzzle
