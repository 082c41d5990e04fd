// What each game is played with shows whole, with a margin, on every shape of screen from 4:3 to 20:9: the scale of
// the counting game with a full pan, the painting menu's line with its pictures and heroes, a story's paint step with
// its tools, and the word puzzle's board, chest, hat and creatures. The atlas's map, which the child moves, fills the
// screen instead.
#include <gtest/gtest.h>

#include "engine/core/waits.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "maths/actors/animal.h"
#include "maths/game/right_scale_slot.h"
#include "maths/ui/fader_controller.h"
#include "maths/world/back_ground_sync.h"
#include "maths/world/object_spawner.h"
#include "play/bots/bot.h"
#include "play/script.h"

namespace app {
namespace {

using namespace engine;

Rect Union(const std::optional<Rect>& a, const Rect& b) {
  return a ? Rect::Between(glm::min(a->Min(), b.Min()), glm::max(a->Max(), b.Max())) : b;
}

Rect SeenBy(const Camera& camera, const Rect& world) {
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vec2 corner : {world.Min(), world.Max(), Vec2(world.x, world.Max().y), Vec2(world.Max().x, world.y)}) {
    const Vec2 point(camera.WorldToScreen(Vec3(corner, 0)));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::Between(low, high);
}

// A rectangle of the interface as the screen shows it, in pixels.
Rect OnScreen(const Node& node, const Rect& local) {
  const auto canvas = node.GetInParents<Canvas>();
  std::optional<Rect> corners;
  for (const Vec2 corner : {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)})
    corners = Union(corners, Rect::Around(canvas->WorldToScreen(node.ToWorld(Vec3(corner, 0))), Vec2(0)));
  return *corners;
}

// Where on the screen the pictures below a node are drawn, in pixels: its renderers', and its interface images'.
std::optional<Rect> Drawn(const Node& node) {
  if (!node.IsActive()) return std::nullopt;
  std::optional<Rect> drawn;
  if (const auto image = node.Get<UiImage>(); image && image->IsActiveAndEnabled() && image->color.a > 0.05f) {
    drawn = OnScreen(node, image->GetRect().LocalRect());
  } else if (const auto renderer = node.Get<Renderer>();
             renderer && renderer->IsActiveAndEnabled() && !node.Get<Canvas>()) {
    drawn = SeenBy(*Camera::Main(), renderer->Bounds());
  }
  for (const auto& child : node.Children()) {
    if (const auto part = Drawn(*child)) drawn = Union(drawn, *part);
  }
  return drawn;
}

std::string Describe(const Rect& rect) {
  return fmt::format("{:.0f}x{:.0f} at {:.0f},{:.0f}", rect.width, rect.height, rect.x, rect.y);
}

class PlayAreaTest : public testing::TestWithParam<std::tuple<std::string, IVec2>> {
 protected:
  IVec2 Size() const { return std::get<1>(GetParam()); }

  void OpenSession(play::Options options = {}) {
    options.size = Size();
    session.emplace(options);
  }
  void Play(std::string_view script) { play::Play(*session, script); }

  // Each of these nodes, with all that it draws, lies on the screen, and an eightieth of its height from each edge.
  void ExpectWhole(std::string_view what, const std::vector<Ref<Node>>& nodes) {
    ASSERT_FALSE(nodes.empty()) << what << ": nothing to look at";
    for (const auto& node : nodes) {
      const auto drawn = Drawn(*node);
      ASSERT_TRUE(drawn) << what << ": " << node->Path() << " draws nothing";
      ExpectWithin(what, node->Path(), *drawn);
    }
  }
  void ExpectWithin(std::string_view what, std::string_view part, const Rect& rect) {
    const Vec2 screen(Size());
    const float margin = screen.y / 80;
    const Rect within = Rect::Between(Vec2(margin), screen - margin);
    EXPECT_TRUE(within.Contains(rect.Min()) && within.Contains(rect.Max()))
        << what << ": " << part << " is at " << Describe(rect) << ", outside " << Describe(within);
  }
  std::vector<Ref<Node>> Nodes(std::initializer_list<std::string_view> paths) {
    std::vector<Ref<Node>> nodes;
    for (const auto path : paths) nodes.emplace_back(session->WaitForNode(path));
    return nodes;
  }
  static std::vector<Ref<Node>> ChildrenOf(const Node& node) {
    std::vector<Ref<Node>> children;
    for (const auto& child : node.Children()) {
      if (child->IsActive()) children.emplace_back(child);
    }
    return children;
  }

  // The scale with a pan full of elephants, which take the most room, and the helpers, standing still between levels.
  void LookAtAFullPan() {
    using namespace Vyx::Arithmetic;
    OpenSession({.package = "Math/math", .scene = "_Start"});
    session->Wait(0.5f);
    Destroy(session->WaitForNode("Game"));
    for (const auto& riding : FindAll<IBackGroundSync>()) riding->Stop();
    const auto run = [&](Task<> task) {
      const TaskHandle running = Start(*session, std::move(task));
      session->WaitUntil("a task to end", [&] { return !running.IsRunning(); }, 20);
    };
    run(FindFirst<FaderController>()->HideWhiteFader());
    const auto pan = FindFirst<RightScaleSlot>();
    std::vector<Ref<Node>> drawn{session->WaitForNode("Scale")};
    std::vector<Task<>> jumps;
    for (const auto& point : pan->GetSlotsForAnimal(AnimalType::Slon)) {
      Node& animal = FindFirst<ObjectSpawner>()->SpawnAnimal("Slon", {8.8f, 3, 0}, kNoRotation);
      jumps.push_back(animal.Require<Animal>().ShowJump(pan, point, static_cast<int>(jumps.size())));
      drawn.emplace_back(animal);
    }
    run(All(std::move(jumps)));
    // Each helper where it stands for a level, beside the left pan.
    const Vec3 beside = session->WaitForNode("LeftLandSlot").Position();
    const auto& spawner = *FindFirst<ObjectSpawner>();
    for (const char* helper : {"Vazoz", "Lisichka"})
      drawn.emplace_back(spawner.SpawnHelper(beside, kNoRotation, helper));
    for (const char* helper : {"Tsipa", "Tucha"})
      drawn.emplace_back(spawner.SpawnHelperWithNumbers(beside, kNoRotation, helper));
    session->Step();
    ExpectWhole("a full pan and a helper", drawn);
  }

  std::optional<play::Session> session;
};

TEST_P(PlayAreaTest, IsWholeOnTheScreen) {
  const std::string& game = std::get<0>(GetParam());
  if (game == "Math") return LookAtAFullPan();
  OpenSession();
  if (game == "Painting") {
    play::Open(*session, "Painting");
    session->Wait(1.5f);
    std::vector<Ref<Node>> menu = ChildrenOf(session->WaitForNode("Line"));
    for (const auto& hero : ChildrenOf(session->WaitForNode("Characters"))) menu.push_back(hero);
    for (const auto& scenery : FindAll<Renderer>()) {
      if (scenery->GetNode().name == "Scenery" && scenery->Get<SpriteRenderer>() &&
          scenery->Require<SpriteRenderer>().sprite->name.ends_with("line"))
        menu.emplace_back(scenery->GetNode());
    }
    ExpectWhole("the menu", menu);
    // The trays stand at the edges, and the tools fill theirs; what counts in the palette is its wells, once it has
    // come in.
    Play("tap Level1\nwait 9");
    Node& wells = session->WaitForNode("PaintingUi/Palette/Colors");
    ExpectWithin("a paint step", wells.Path(), OnScreen(wells, UiRect::Of(wells).LocalRect()));
  } else if (game == "Words") {
    play::Open(*session, "Words");
    Play("tap Play\nwait 6");
    std::vector<Ref<Node>> play = Nodes({"Stage/Board", "CutSceneController/Chest", "CutSceneController/Hat"});
    for (const auto& creature : ChildrenOf(session->WaitForNode("Stage/ObjectSpawner"))) {
      if (creature->Find("Creature")) play.push_back(creature->Find("Creature"));
    }
    ExpectWhole("a word", play);
  } else if (game == "Atlas") {
    play::Open(*session, "Atlas");
    session->Wait(2);
    const auto map = Drawn(session->WaitForNode("Map"));
    ASSERT_TRUE(map);
    const Rect screen = Rect::Between(Vec2(0), Vec2(Size()));
    EXPECT_TRUE(map->Contains(screen.Min()) && map->Contains(screen.Max()))
        << "the map is drawn at " << Describe(*map) << " and leaves part of the screen bare";
  }
}

INSTANTIATE_TEST_SUITE_P(, PlayAreaTest,
                         testing::Combine(testing::Values("Math", "Painting", "Words", "Atlas"),
                                          testing::Values(IVec2(1024, 768), IVec2(1280, 720), IVec2(1600, 720))),
                         [](const auto& info) {
                           const IVec2 size = std::get<1>(info.param);
                           return fmt::format("{}_{}x{}", std::get<0>(info.param), size.x, size.y);
                         });

}  // namespace
}  // namespace app
