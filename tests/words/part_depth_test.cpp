// What is drawn over what where parts and creatures meet: a part in the child's hand is in front of every creature that
// passes it or reaches for it, and of all else on the field, and a part that a creature carries does not jump back and
// forth between in front of and behind one that walks by.
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/views.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "play/bots/words_bot.h"
#include "words/creatures/creature_controller.h"
#include "words/play_field/object_manipulator.h"
#include "words/screen_cases.h"

namespace Vyx::Puzzle {
namespace {

using play::WordsBot;

const Renderer& TileOf(const MovableObject& part) { return part.GetNode().Find("Tile")->Require<SpriteRenderer>(); }
const Renderer& BodyOf(const CreatureController& creature) {
  return *creature.GetNode().GetInChildren<SkeletonRenderer>();
}

// Each renderer's place in the main view as it was drawn last.
std::map<const Renderer*, size_t> DrawingOrder() {
  std::map<const Renderer*, size_t> order;
  for (const auto& renderer : InDrawingOrder(*Camera::Main())) order.emplace(renderer.Get(), order.size());
  return order;
}

// Looks after every frame at the part in the child's hand, and at whatever else is drawn where it is.
class HeldPartWatch : public Service {
 public:
  Ref<MovableObject> held;
  int framesMet = 0;  // with a creature's body over the part
  std::string behind;

  void OnPhase(Phase phase) override {
    if (phase != Phase::End || !held) return;
    const Renderer& tile = TileOf(*held);
    for (const auto& creature : FindAll<CreatureController>())
      framesMet += BodyOf(*creature).Bounds().Overlaps(tile.Bounds());
    const auto order = DrawingOrder();
    for (const auto& [renderer, place] : order) {
      if (behind.empty() && place > order.at(&tile) && !renderer->GetNode().IsInside(held->GetNode()) &&
          renderer->Bounds().Overlaps(tile.Bounds()))
        behind = fmt::format("{} behind {} at {:.2f} s", held->Name(), renderer->GetNode().Path(), GameTime());
    }
  }
};

class HeldPartTest : public OnEveryScreen {};

// The part is held still above the rug, so that the creature that gave it up comes to reach for it, then dragged
// slowly from one side of the rug to the other, low, through the others, and last held over the word's card.
TEST_P(HeldPartTest, IsInFrontOfEveryCreatureThatPassesOrReachesForIt) {
  HeldPartWatch& watch = Use<HeldPartWatch>();
  WordsBot::EnterLevel(session);
  const auto parts = FindAll<MovableObject>();
  session.WaitUntil("every part to be carried", [&] {
    return std::ranges::all_of(parts, [](const Ref<MovableObject>& part) {
      return part->GetNode().GetInParents<CreatureController>() != nullptr;
    });
  });
  const auto part = parts.front();
  WordsBot::PickUp(session, part);
  watch.held = part;
  WordsBot::CarryTo(session, {0, 1.2f, 0});
  session.Wait(6);
  EXPECT_GT(watch.framesMet, 60) << "no creature came for the part";
  watch.framesMet = 0;
  const auto at = [](float x) { return Camera::Main()->WorldToScreen(Vec3(x, 0.2f - ObjectManipulator::_yDelta, 0)); };
  session.Slide(at(-4), 3);
  session.Slide(at(4), 8);
  EXPECT_GT(watch.framesMet, 60) << "the part met no creature on its way";
  // And up over the word's card, while the hint flies other parts across.
  const Rect card = FindNode("CardBone")->Child(0).Require<SpriteRenderer>().Bounds();
  WordsBot::CarryTo(session, Vec3(card.Center(), 0));
  session.Wait(12);
  EXPECT_EQ(watch.behind, "");
  session.Release();
}

INSTANTIATE_TEST_SUITE_P(, HeldPartTest,
                         testing::Values(ScreenCase{"Words", {1280, 720}}, ScreenCase{"WordsEng", {1280, 720}}),
                         NameOf);

// Looks after every frame at each part in a creature's paws and each other creature whose body it meets, and keeps the
// first time that which of them is in front changed three times within half a second.
class CarriedPartWatch : public Service {
 public:
  std::string flicker;
  int framesMet = 0;  // counted for each other creature

  void OnPhase(Phase phase) override {
    if (phase != Phase::End) return;
    const auto order = DrawingOrder();
    std::map<std::pair<const void*, const void*>, Met> meetings;
    for (const auto& carrier : FindAll<CreatureController>()) {
      const auto part = carrier->AttachedMovableObject;
      if (!part || !part->GetNode().IsInside(carrier->Root())) continue;
      const Renderer& tile = TileOf(*part);
      for (const auto& other : FindAll<CreatureController>()) {
        const Renderer& body = BodyOf(*other);
        if (other == carrier || !body.Bounds().Overlaps(tile.Bounds())) continue;
        const auto key = std::pair<const void*, const void*>(part.Get(), other.Get());
        Met met = _met.contains(key) ? _met.at(key) : Met{};
        const bool inFront = order.at(&tile) > order.at(&body);
        ++framesMet;
        if (met.seen && met.inFront != inFront) {
          met.changes.push_back(GameTime());
          std::erase_if(met.changes, [](float time) { return time < GameTime() - 0.5f; });
          if (met.changes.size() >= 3 && flicker.empty())
            flicker = fmt::format("{} of {} against {} at {:.2f} s", part->Name(), carrier->Name(), other->Name(),
                                  GameTime());
        }
        met.seen = true;
        met.inFront = inFront;
        meetings.emplace(key, std::move(met));
      }
    }
    _met = std::move(meetings);  // a meeting that ended begins anew
  }

 private:
  struct Met {
    bool seen = false;
    bool inFront = false;
    std::vector<float> changes;
  };
  std::map<std::pair<const void*, const void*>, Met> _met;
};

class CarriedPartTest : public OnEveryScreen {};

// The creatures wander with their parts, reach for the parts held still, and hurry to fetch those dropped on the floor,
// which brings them past one another at every pace.
TEST_P(CarriedPartTest, DoesNotFlickerAgainstCreaturesThatPass) {
  CarriedPartWatch& watch = Use<CarriedPartWatch>();
  WordsBot::EnterLevel(session);
  session.Wait(8);
  const auto parts = FindAll<MovableObject>();
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < parts.size(); ++i) {
      const float x = static_cast<float>(i % 3) * 2 - 2;
      WordsBot::PickUp(session, parts[i]);
      WordsBot::CarryTo(session, {x, -0.5f, 0});
      session.Wait(6);
      WordsBot::CarryTo(session, {x + 1, 0.5f, 0});
      session.Wait(6);
      session.Release();
      session.Wait(5);
    }
  }
  EXPECT_GT(watch.framesMet, 120) << "the creatures hardly passed one another";
  EXPECT_EQ(watch.flicker, "");
}

INSTANTIATE_TEST_SUITE_P(, CarriedPartTest,
                         testing::Values(ScreenCase{"Words", {1280, 720}}, ScreenCase{"WordsEng", {1280, 720}}),
                         NameOf);

}  // namespace
}  // namespace Vyx::Puzzle
