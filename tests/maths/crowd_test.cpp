// The animals that a child counts must each be seen well enough to count: as they come in, on the ground and on the
// pan. Played over every shipped level, at the widest screen, which shows the most of the way in.
#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/waits.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "maths/actors/animal.h"
#include "maths/ui/fader_controller.h"
#include "maths/world/back_ground_sync.h"
#include "maths/world/object_spawner.h"
#include "maths_game_test.h"
#include "still_stage.h"

namespace Vyx::Arithmetic {
namespace {

constexpr float kMostCovered = 0.2f;
constexpr float kStep = 0.03f;  // world units between the points at which outlines are compared

float Area(const Rect& box) { return box.width * box.height; }

Rect Common(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
  return low.x < high.x && low.y < high.y ? Rect::Between(low, high) : Rect();
}

// The rigs' pages, read back once.
using Pages = std::map<const Texture*, Image>;

// What an animal shows in the world, without its shadow on the ground: its pictures, where they are not clear.
class Outline {
 public:
  Outline(const Animal& animal, Pages& pages) {
    Skeleton& skeleton = animal.Require<SkeletonRenderer>().GetSkeleton();
    const Rig& rig = skeleton.GetRig();
    const auto shadow = rig.FindBone("shadow");
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    for (size_t slot = 0; slot < skeleton.pose.shown.size(); ++slot) {
      const Attachment* attachment = skeleton.AttachmentOf(slot);
      if (!attachment || skeleton.SlotAlpha(slot) == 0 || rig.slots[slot].bone == shadow) continue;
      std::vector<Vec3> corners;
      for (const Vec2 vertex : skeleton.WorldVertices(slot, *attachment))
        corners.push_back(animal.GetNode().ToWorld(Vec3(vertex, 0)));
      const Rect bounds = BoundsOf(corners);
      min = glm::min(min, bounds.Min());
      max = glm::max(max, bounds.Max());
      // The rigs have regions only, whose corners go anticlockwise from the bottom left.
      const Vec2 origin(corners[0]);
      const glm::mat2 across(Vec2(corners[1]) - origin, Vec2(corners[3]) - origin);
      const auto& uvs = attachment->uvs;
      _pictures.push_back(
          {bounds, origin, glm::inverse(across), uvs[0], uvs[1] - uvs[0], uvs[3] - uvs[0], &Page(*attachment, pages)});
    }
    box = Rect::Between(min, max);
  }

  bool Shows(Vec2 point) const {
    return std::ranges::any_of(_pictures, [point](const Picture& picture) {
      if (!picture.box.Contains(point)) return false;
      const Vec2 at = picture.inverse * (point - picture.origin);
      if (at.x < 0 || at.x >= 1 || at.y < 0 || at.y >= 1) return false;
      const Vec2 uv = picture.uv + at.x * picture.uvAcross + at.y * picture.uvUp;
      const Image& page = *picture.page;
      return page.At(std::min(static_cast<int>(uv.x * page.Width()), page.Width() - 1),
                     std::min(static_cast<int>(uv.y * page.Height()), page.Height() - 1))
                 .a >= 128;
    });
  }
  // Within the box, in square world units.
  float AreaShown(const Rect& within) const {
    return AreaShown(within, [](Vec2) { return true; });
  }
  template <class Also>
  float AreaShown(const Rect& within, Also also) const {
    return AreaWhere(within, [&](Vec2 point) { return Shows(point) && also(point); });
  }
  // Of the box, in square world units, where the test holds.
  template <class Test>
  static float AreaWhere(const Rect& within, Test test) {
    int where = 0;
    for (float y = within.y + kStep / 2; y < within.Max().y; y += kStep) {
      for (float x = within.x + kStep / 2; x < within.Max().x; x += kStep) where += test(Vec2(x, y));
    }
    return static_cast<float>(where) * kStep * kStep;
  }

  Rect box;

 private:
  struct Picture {
    Rect box;
    Vec2 origin;
    glm::mat2 inverse;
    Vec2 uv, uvAcross, uvUp;
    const Image* page;
  };

  static const Image& Page(const Attachment& attachment, Pages& pages) {
    auto [page, added] = pages.try_emplace(attachment.texture.get());
    if (added) page->second = attachment.texture->Read();
    return page->second;
  }

  std::vector<Picture> _pictures;
};

// Every frame, from a level's start until its pans balance, the most that one of its animals covers of another.
class CrowdWatch : public Component {
 public:
  struct Crowding {
    float covered = 0;
    std::string where;
  };
  std::vector<Crowding> levels;  // in the order played

 protected:
  void OnLateUpdate() override {
    const auto player = MathsBot::CurrentPlayer();
    if (!player || player->MinigameState() > MinigameStates::Playing) return;
    const auto& animals = player->Data().Animals;
    if (animals.empty()) return;
    if (animals.front() != _first) {
      _first = animals.front();
      _start = GameTime();
      levels.emplace_back();
    }
    const Rect view =
        Rect::Between(Camera::Main()->ViewportToWorld({0, 0, 10}), Camera::Main()->ViewportToWorld({1, 1, 10}));
    std::vector<std::pair<Ref<Animal>, Outline>> shown;
    for (const auto& animal : animals) {
      // One that the child holds, or that the hand shows, is where they put it.
      const MovableAnimal& movable = animal->MovableAnimal();
      if (!animal->GetNode().IsActive() || movable.InDrag() || movable.DragByTutor) continue;
      if (Outline outline(*animal, _pages); outline.box.Overlaps(view)) shown.emplace_back(animal, std::move(outline));
    }
    Crowding& level = levels.back();
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const auto& [a, first] = shown[i];
        const auto& [b, second] = shown[j];
        const float least = std::min(AreaOf(*a, first), AreaOf(*b, second));
        const Rect common = Common(first.box, second.box);
        if (Area(common) <= level.covered * least) continue;
        const float covered = first.AreaShown(common, [&](Vec2 point) { return second.Shows(point); }) / least;
        if (covered <= level.covered) continue;
        level = {covered, fmt::format("{:.0f} % by {} at ({:.2f}, {:.2f}) and ({:.2f}, {:.2f}), {:.2f} s in",
                                      covered * 100, a->Name(), a->GetNode().Position().x, a->GetNode().Position().y,
                                      b->GetNode().Position().x, b->GetNode().Position().y, GameTime() - _start)};
      }
    }
  }

 private:
  // As it stands; the pose changes it little.
  float AreaOf(const Animal& animal, const Outline& outline) {
    auto [area, added] = _areas.try_emplace(animal.Name());
    if (added) area->second = outline.AreaShown(outline.box);
    return area->second;
  }

  Pages _pages;
  std::map<std::string, float> _areas;
  Ref<Animal> _first;
  double _start = 0;
};

class MathsCrowdTest : public MathsGameTest {
 protected:
  MathsCrowdTest() { session.emplace(play::Options{.dataFolder = data.Path(), .size = {1600, 720}}); }
};

TEST_F(MathsCrowdTest, NoCountedAnimalCoversAFifthOfAnotherInAnyShippedLevel) {
  OpenAt(BringFew);
  const size_t levels = OrderEveryShippedLevel().size();
  auto& watch = Node::Create("CrowdWatch").Add<CrowdWatch>();
  play::Solve(*session, static_cast<int>(levels));
  ASSERT_EQ(Completed().size(), levels);
  ASSERT_EQ(watch.levels.size(), levels);
  for (size_t i = 0; i < levels; ++i) {
    EXPECT_LE(watch.levels[i].covered, kMostCovered) << Started()[i] << ": " << watch.levels[i].where;
  }
}

class MathsPanTest : public StillStage {
 protected:
  MathsPanTest() { pan = FindFirst<RightScaleSlot>(); }
  static Ref<Animal> Spawn(const char* kind) {
    return Ref<Animal>(FindFirst<ObjectSpawner>()->SpawnAnimal(kind, {8.8f, 3, 0}, kNoRotation).Require<Animal>());
  }

  Ref<RightScaleSlot> pan;
};

// The right pan's shelf stands on two posts. Every animal on the pan, however many and of whatever kind, leaves them
// in sight: one that stood in front of a post would seem to stand before the pan rather than on it.
TEST_F(MathsPanTest, AFullPanOfEachKindLeavesTheShelfsPostsInSight) {
  const Node& scale = session.WaitForNode("Scale");
  Skeleton& skeleton = scale.Require<SkeletonRenderer>().GetSkeleton();
  std::vector<std::pair<std::string, Rect>> posts;
  for (const std::string name : {"postL", "postR"}) {
    const auto slot = skeleton.GetRig().FindSlot(name);
    ASSERT_TRUE(slot) << name;
    std::vector<Vec3> corners;
    for (const Vec2 vertex : skeleton.WorldVertices(*slot, *skeleton.AttachmentOf(*slot)))
      corners.push_back(scale.ToWorld(Vec3(vertex, 0)));
    posts.emplace_back(name, BoundsOf(corners));
  }

  Pages pages;
  for (const char* kind : {"Slon", "Pudel", "Penguin", "Lion", "Rabbit", "Seal", "Parrot", "Turtle", "Giraffe"}) {
    // Dropped ones take the same standing points, so a pan filled by jumps shows every place an animal can stand.
    std::vector<Ref<Animal>> animals{Spawn(kind)};
    const auto points = pan->GetSlotsForAnimal(animals[0]->MovableAnimal().AnimalType());
    while (animals.size() < points.size()) animals.push_back(Spawn(kind));
    std::vector<Task<>> jumps;
    for (size_t i = 0; i < animals.size(); ++i)
      jumps.push_back(animals[i]->ShowJump(pan, points[i], static_cast<int>(i)));
    Run(All(std::move(jumps)));
    session.Step();

    std::vector<Outline> outlines;
    for (const auto& animal : animals) outlines.emplace_back(*animal, pages);
    for (const auto& [name, post] : posts) {
      const float hidden = Outline::AreaWhere(post, [&](Vec2 point) {
        return std::ranges::any_of(outlines, [point](const Outline& outline) { return outline.Shows(point); });
      });
      const float whole = Outline::AreaWhere(post, [](Vec2) { return true; });
      EXPECT_LE(hidden, 0.25f * whole) << kind << " hide " << hidden / whole * 100 << " % of " << name;
    }
    Run(pan->RemoveAnimals());
    session.WaitUntil("all to be pooled", [] { return !FindFirst<Animal>(); }, 10);
  }
}

// Fewer animals than a row holds spread over its width, each in the middle of an equal share of it, whether they jump
// on or the child drops them one after another in the same place; a full row stands at the scene's places.
TEST_F(MathsPanTest, AnimalsShareTheRoomOfTheirRow) {
  struct Case {
    const char* kind;
    int count;
    bool dropped;
  };
  for (const auto [kind, count, dropped] : {Case{"Seal", 2, true}, Case{"Slon", 3, false}, Case{"Slon", 3, true},
                                            Case{"Penguin", 4, true}, Case{"Rabbit", 5, false}}) {
    std::vector<Ref<Animal>> animals;
    for (int i = 0; i < count; ++i) animals.push_back(Spawn(kind));
    const AnimalType type = animals[0]->MovableAnimal().AnimalType();
    pan->MakeRoom(type, 0);  // every point where the scene put it
    const auto row = pan->GetSlotsForAnimal(type);
    const size_t n = row.size() / 2;  // the front row
    const float first = row[0]->Position().x, spacing = row[1]->Position().x - first;
    if (dropped) {
      const float middle = first + spacing * static_cast<float>(n - 1) / 2;
      for (const auto& animal : animals) {
        animal->GetNode().SetPosition({middle, pan->GetNode().Position().y, 0});
        pan->OnDrop(animal->MovableAnimal());
        session.Wait(0.5f);
      }
    } else {
      pan->MakeRoom(type, count);
      std::vector<Task<>> jumps;
      for (int i = 0; i < count; ++i) jumps.push_back(animals[i]->ShowJump(pan, row[i], i));
      Run(All(std::move(jumps)));
    }
    std::vector<float> xs;
    for (const auto& animal : animals) xs.push_back(animal->GetNode().Position().x);
    std::ranges::sort(xs);
    const float share = spacing * static_cast<float>(n) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
      const float expected = first - spacing / 2 + share * (static_cast<float>(i) + 0.5f);
      EXPECT_NEAR(xs[i], expected, 0.01f)
          << count << " " << kind << (dropped ? " dropped" : " jumped") << ", " << i + 1 << " from the left";
    }
    Run(pan->RemoveAnimals());
    session.WaitUntil("all to be pooled", [] { return !FindFirst<Animal>(); }, 10);
  }
}

}  // namespace
}  // namespace Vyx::Arithmetic
