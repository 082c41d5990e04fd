// A finished word is shown enlarged on the hat: it stays clear of the picture of the word, its letters stay clear of
// one another, and all of it stays on the screen. The hat, come down among the creatures, hides none of them.
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/storage/settings_store.h"
#include "play/bots/words_bot.h"
#include "words/creatures/creature_controller.h"
#include "words/edition.h"
#include "words/play_field/movable_object.h"
#include "words/screen_cases.h"
#include "words/word_model/word_generator.h"
#include "words/word_model/word_manipulator.h"

namespace Vyx::Puzzle {
namespace {

using Quad = std::array<Vec2, 4>;

Quad Drawn(const Node& node) {
  const auto corners = CornersOf(node.Require<SpriteRenderer>().LocalBounds());
  Quad quad;
  for (size_t i = 0; i < 4; ++i) quad[i] = Vec2(node.ToWorld(corners[i]));
  return quad;
}

// Whether two convex quads share more than an edge: one whose sides' directions separate them does not.
bool Overlap(const Quad& a, const Quad& b) {
  for (const Quad* quad : {&a, &b}) {
    for (size_t i = 0; i < 4; ++i) {
      const Vec2 side = (*quad)[(i + 1) % 4] - (*quad)[i];
      const Vec2 axis(-side.y, side.x);
      const auto project = [&](const Quad& q) {
        std::array<float, 4> along;
        for (size_t k = 0; k < 4; ++k) along[k] = glm::dot(q[k], axis);
        return std::ranges::minmax(along);
      };
      const auto [aLow, aHigh] = project(a);
      const auto [bLow, bHigh] = project(b);
      if (aHigh <= bLow || bHigh <= aLow) return false;
    }
  }
  return true;
}

// Looks at the finished word after every frame, from when the hat takes it, and keeps the first fault it saw.
class FinishedWord : public Service {
 public:
  std::string fault;
  std::set<std::string> seen;  // the words whose finish was looked at

  void OnPhase(Phase phase) override {
    if (phase != Phase::End) return;
    const auto carrier = FindNode("CutSceneController/Hat/Carrier");
    const auto picture = FindFirst<WordObjectController>();
    if (!carrier || !picture || carrier->LocalScale().x < 0.01f) return;
    std::vector<std::pair<std::string, Quad>> tiles;
    for (const auto& part : carrier->GetAllInChildren<MovableObject>())
      tiles.emplace_back(part->Name(), Drawn(*part->GetNode().Find("Tile")));
    if (tiles.empty()) return;
    const std::string word = WordGenerator::CurrentWord.WordName;
    seen.insert(word);
    const auto note = [&](const std::string& what) {
      if (fault.empty()) fault = fmt::format("{}: {} at {:.2f} s", word, what, GameTime());
    };
    // The picture hangs on a letter of the wall, and the child sees the two as one.
    const Quad frame = Drawn(*picture->GetNode().Parent()->Parent());
    const Camera& camera = *Camera::Main();
    const Vec2 corner(camera.ScreenToPlane({0, 0})), opposite(camera.ScreenToPlane(Vec2(ScreenSize())));
    const Rect screen = Rect::Between(glm::min(corner, opposite), glm::max(corner, opposite));
    for (size_t i = 0; i < tiles.size(); ++i) {
      const auto& [name, tile] = tiles[i];
      if (Overlap(tile, frame) || Overlap(tile, Drawn(picture->GetNode()))) note(name + " over the picture");
      for (size_t j = i + 1; j < tiles.size(); ++j) {
        if (Overlap(tile, tiles[j].second)) note(name + " over " + tiles[j].first);
      }
      if (std::ranges::any_of(tile, [&](Vec2 p) { return !screen.Contains(p); })) note(name + " off the screen");
    }
    // The hat has come down from its stool to the middle of the rug, and each creature walks to its own place.
    const Rect hat = FindNode("CutSceneController/Hat/Hop/Performer")->Require<SpriteRenderer>().Bounds();
    for (const auto& creature : FindAll<CreatureController>()) {
      if (glm::distance(creature->GetNode().Position(), creature->SpecialTarget->Position()) > 0.01f) continue;
      const Rect body = creature->GetNode().GetInChildren<SkeletonRenderer>()->Bounds();
      const Vec2 low = glm::max(body.Min(), hat.Min()), high = glm::min(body.Max(), hat.Max());
      const Vec2 shared = glm::max(high - low, Vec2(0));
      // Waving arms may reach behind it.
      if (shared.x * shared.y > 0.25f * body.width * body.height) note("the hat over " + creature->Name());
    }
  }
};

class FinishedWordTest : public OnEveryScreen {};

TEST_P(FinishedWordTest, HidesNoPictureLetterOrCreatureForEveryWord) {
  const auto& words = FindFirst<WordGenerator>()->Words();
  // The curriculum then leads through every word, the free ones too.
  const auto edition = Edition::Current();
  for (const std::string& free : edition->freeWords) Settings().Delete(free);
  const FinishedWord& watch = Use<FinishedWord>();
  play::Solve(session, static_cast<int>(words.size()));
  EXPECT_EQ(watch.fault, "");
  EXPECT_EQ(watch.seen.size(), words.size());
}

INSTANTIATE_TEST_SUITE_P(, FinishedWordTest, EveryScreenCase(), NameOf);

}  // namespace
}  // namespace Vyx::Puzzle
