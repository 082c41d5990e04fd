// The parts that creatures carry stay in sight: none hides another, and none covers the word's label or its board.
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/settings_store.h"
#include "play/bots/words_bot.h"
#include "words/creatures/creature_controller.h"
#include "words/edition.h"
#include "words/screen_cases.h"
#include "words/word_model/word_generator.h"

namespace Vyx::Puzzle {
namespace {

Rect Drawn(const Node& node) { return node.Require<SpriteRenderer>().Bounds(); }

// The share of a card that none of the others covers, sampled on a grid.
float SeenShare(const Rect& card, const std::vector<Rect>& others) {
  constexpr int kSteps = 20;
  int seen = 0;
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j) {
      const Vec2 point = card.Min() + card.Size() * Vec2((i + 0.5f) / kSteps, (j + 0.5f) / kSteps);
      seen += std::ranges::none_of(others, [&](const Rect& other) { return other.Contains(point); });
    }
  }
  return static_cast<float>(seen) / (kSteps * kSteps);
}

// Looks at the carried parts after every frame, and keeps the worst it saw.
class CarriedParts : public Service {
 public:
  float leastSeen = 1;
  std::string leastSeenWhen;
  std::string overLabelOrBoard;  // the first time a carried part lay over either

  void OnPhase(Phase phase) override {
    if (phase != Phase::End) return;
    std::vector<std::pair<std::string, Rect>> cards;
    for (const auto& creature : FindAll<CreatureController>()) {
      const auto part = creature->AttachedMovableObject;
      if (part && part->GetNode().IsInside(creature->GetNode()))
        cards.emplace_back(part->Name(), Drawn(*part->GetNode().Find("Tile")));
    }
    const auto board = FindNode("Stage/Board");
    const auto label = FindNode("LableBone");
    for (const auto& [name, card] : cards) {
      std::vector<Rect> others;
      for (const auto& [otherName, other] : cards) {
        if (otherName != name) others.push_back(other);
      }
      if (const float seen = SeenShare(card, others); seen < leastSeen) {
        leastSeen = seen;
        leastSeenWhen = fmt::format("{} at {:.1f} s", name, GameTime());
      }
      const bool overLabel = label && label->ChildCount() > 0 && Drawn(*label->Child(0).Find("Ribbon")).Overlaps(card);
      if (overLabelOrBoard.empty() && (overLabel || Drawn(*board).Overlaps(card)))
        overLabelOrBoard = fmt::format("{} at {:.1f} s", name, GameTime());
    }
  }
};

class CarriedPartsTest : public OnEveryScreen {};

// Every level is watched from its start through a long wait, in which the creatures wander and the hint plays, and
// the fetching of parts dropped on the floor, to its end. The second level is one of the edition's longest words,
// which crowd the floor the most.
TEST_P(CarriedPartsTest, StayInSightThroughWholeLevels) {
  const CarriedParts& watch = Use<CarriedParts>();
  const auto& words = FindFirst<WordGenerator>()->Words();
  const int longest = std::ranges::max(words, {}, &Word::WordPartsCount).WordPartsCount;
  for (int level = 0; level < 2; ++level) {
    play::WordsBot::EnterLevel(session);
    // As if every shorter word had been earned, so that the curriculum goes on with a longest one.
    Settings().SetString(Edition::Current()->specialKey, "true");
    for (const Word& word : words) {
      if (word.WordPartsCount < longest) Settings().SetInt(word.WordName, 1);
    }
    session.Wait(120);
    // Each part dropped somewhere on the floor, and fetched by a creature that leaves its own place for it.
    const auto parts = FindAll<MovableObject>();
    for (size_t i = 0; i < parts.size(); ++i) {
      play::WordsBot::PickUp(session, parts[i]);
      play::WordsBot::CarryTo(session, {static_cast<float>(i % 3) * 3 - 2.8f, 0.5f, 0});
      session.Release();
      session.WaitUntil("the part to be fetched",
                        [&] { return parts[i]->GetNode().GetInParents<CreatureController>() != nullptr; });
    }
    play::Solve(session, 1);
  }
  EXPECT_GE(watch.leastSeen, 0.8f) << watch.leastSeenWhen;
  EXPECT_EQ(watch.overLabelOrBoard, "");
}

INSTANTIATE_TEST_SUITE_P(, CarriedPartsTest, EveryScreenCase(), NameOf);

}  // namespace
}  // namespace Vyx::Puzzle
