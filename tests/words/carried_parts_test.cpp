// The parts that creatures carry stay in sight: none hides another, and none covers the word's label or its board.
// No part is drawn over a creature's face, and the hint's part flies over the parts on the floor but past those that
// creatures hold.
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/views.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/storage/settings_store.h"
#include "play/bots/words_bot.h"
#include "words/creatures/creature_controller.h"
#include "words/creatures/word_part_floor.h"
#include "words/edition.h"
#include "words/screen_cases.h"
#include "words/word_model/word_generator.h"
#include "words/word_model/word_part_acceptor.h"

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

constexpr float kSeen = 0.9f;  // of a face, or of a part held up, that no part in front may hide more of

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
    LookAtFacesAndFlight();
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

  std::string overFace;  // the first part drawn over a creature's face
  std::string flight;    // the first fault of the hint's part in flight

 private:
  void LookAtFacesAndFlight() {
    const auto hint = FindFirst<WordPartFloor>();
    if (!hint) return;
    std::map<const Renderer*, size_t> order;
    for (const auto& renderer : InDrawingOrder(*Camera::Main())) order.emplace(renderer.Get(), order.size());
    const auto place = [&](const Node& node) { return order.at(&node.Require<Renderer>()); };
    const auto flying = hint->Shown();
    const auto inHand = [&](const MovableObject& part) {
      return part.GetNode().GetInChildren<Sorted>()->sortingLayer == SortingLayer::Named("WordPartsLayer");
    };
    const auto creatures = FindAll<CreatureController>();
    for (const auto& part : FindAll<MovableObject>()) {
      const Node& tile = *part->GetNode().Find("Tile");
      const Rect card = Drawn(tile);
      if (part == flying) {
        for (const auto& other : FindAll<MovableObject>()) {
          const Node& otherTile = *other->GetNode().Find("Tile");
          if (other == part || inHand(*other) || !Drawn(otherTile).Overlaps(card)) continue;
          // Parts held side by side may touch at their edges, as the parts at rest do.
          const auto carrier = other->GetNode().GetInParents<CreatureController>();
          if (flight.empty() &&
              ((carrier && SeenShare(Drawn(otherTile), {card}) < kSeen) || place(otherTile) > place(tile)))
            flight = fmt::format("{} {} {} at {:.1f} s", part->Name(), carrier ? "across" : "under", other->Name(),
                                 GameTime());
        }
      } else if (inHand(*part) || part->GetNode().GetInParents<WordPartAcceptor>()) {
        continue;  // the child's to move, and the word's
      }
      for (const auto& creature : creatures) {
        const Node& body = creature->GetNode().GetInChildren<SkeletonRenderer>()->GetNode();
        if (overFace.empty() && place(tile) > place(body) && SeenShare(creature->Face(), {card}) < kSeen)
          overFace = fmt::format("{} over {} at {:.1f} s", part->Name(), creature->Name(), GameTime());
      }
    }
  }
};

class CarriedPartsTest : public OnEveryScreen {};

// Every level is watched from its start through a long wait, in which the creatures wander and the hint plays, and
// the fetching of parts dropped on the floor, to its end. The second level is one of the edition's longest words,
// which crowd the floor the most.
TEST_P(CarriedPartsTest, StayInSightThroughWholeLevels) {
  CarriedParts& watch = Use<CarriedParts>();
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
    // Each part dropped somewhere on the floor, and fetched by a creature that leaves its own place for it, which may
    // walk or wait behind one that holds its part up.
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
  EXPECT_EQ(watch.overFace, "");
  EXPECT_EQ(watch.flight, "");
}

INSTANTIATE_TEST_SUITE_P(, CarriedPartsTest, EveryScreenCase(), NameOf);

}  // namespace
}  // namespace Vyx::Puzzle
