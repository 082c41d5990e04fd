// What each paint step of each story shows, at the three sizes that the layouts are made for. The parts to paint lie
// wholly on the screen, clear of the tools and buttons, with air around them. No other part of the hero is cut off by a
// sliver: a part that the view nearly holds, it holds whole. On a screen of 16:9 or wider, the parts beside a step that
// give it its meaning show too, mostly, and clear of the tools; a 4:3 screen has room only for the parts to paint.
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "painting/painting_test.h"
#include "painting/story_engine/painting_steps.h"
#include "painting/story_engine/skeleton_target.h"

namespace Tintwork {
namespace {

constexpr float kAir = 18;  // in design units: as far as buttons stand apart
constexpr float kAllButASliver = 0.95f;

// For a step, named by its rig and its node: the parts of the story, as rig and slot, that the child paints it beside.
using Parts = std::vector<std::pair<std::string, std::string>>;
const std::map<std::string, Parts> kBeside = {
    {"Chicken/Paint_Legs", {{"Chicken", "wing_left"}, {"Chicken", "wing_right"}, {"Chicken", "tail"}}},
    {"Chicken/Paint_Crest", {{"Chicken", "wing_left"}, {"Chicken", "wing_right"}}},
    {"Egg/Paint_Egg",
     {{"Chicken", "body"},
      {"Chicken", "face"},
      {"Chicken", "comb"},
      {"Chicken", "tail"},
      {"Chicken", "wing_left"},
      {"Chicken", "wing_right"}}},
    {"Fir/Paint_Fir", {{"Tuchka", "head"}, {"Tuchka", "face"}, {"Tuchka", "body"}}},
};

Rect Grown(const Rect& rect, float by) { return Rect::Between(rect.Min() - Vec2(by), rect.Max() + Vec2(by)); }

// From pixels to the interface's design units, which are 720 to the screen's height.
Vec2 Design(Vec3 pixel) { return Vec2(pixel) * (720.f / static_cast<float>(CurrentDevice().screenSize.y)); }

// Where a rectangle of the interface shows.
Rect SeenAt(Node& node) {
  const auto corners = UiRect::Of(node).WorldCorners();
  const Canvas& canvas = *node.GetInParents<Canvas>();
  const Vec2 a = Design(Vec3(canvas.WorldToScreen(corners[0]), 0)),
             b = Design(Vec3(canvas.WorldToScreen(corners[2]), 0));
  return Rect::Between(glm::min(a, b), glm::max(a, b));
}

// Where a slot's drawing shows on the screen: a point for every few of its opaque pixels.
std::vector<Vec2> Drawn(const SkeletonTarget& slot) {
  const PixelRect& rect = slot.CurrentRect();
  const Image pixels = slot.CurrentTexture()->Read(rect);
  const Vec2 page = slot.CurrentTexture()->Size();
  std::vector<Vec2> points;
  for (int y = 0; y < rect.height; y += 3) {
    for (int x = 0; x < rect.width; x += 3) {
      const Vec2 uv = (Vec2(rect.Min()) + Vec2(x, y) + 0.5f) / page;
      if (pixels.At(x, y).a > 128) points.push_back(Design(Camera::Main()->WorldToScreen(slot.WorldPointAt(uv))));
    }
  }
  return points;
}

// What the step in hand shows wrongly, one line for each part.
std::vector<std::string> Faults() {
  const Rect screen = Rect::Between({0, 0}, Design(Vec3(CurrentDevice().screenSize, 0)));
  const Rect room = Grown(screen, -kAir);
  std::vector<std::pair<std::string, Rect>> tools;
  for (const char* tool : {"Tools", "Palette", "Back", "Again", "Finish"})
    tools.emplace_back(tool, Grown(SeenAt(*FindNode(fmt::format("PaintingUi/{}", tool))), kAir));

  std::vector<std::string> faults;
  const auto count = [](const std::vector<Vec2>& points, const Rect& area) {
    return std::ranges::count_if(points, [&](Vec2 point) { return area.Contains(point); });
  };
  const auto clearOfTheTools = [&](const std::string& part, const std::vector<Vec2>& drawn) {
    for (const auto& [tool, area] : tools) {
      if (const auto under = count(drawn, area))
        faults.push_back(fmt::format("{} has {} points near {}", part, under, tool));
    }
  };
  const SkeletonPaintingStep& step = *Pools::sharedInstance()
                                          .painting.Group<SkeletonPaintingStepComponent, ActiveComponent>()
                                          .First()
                                          ->Get<SkeletonPaintingStepComponent>()
                                          .Controller;
  const auto beside = kBeside.find(fmt::format("{}/{}", step.SkeletonAnimator->Name(), step.Name()));
  if (beside != kBeside.end() && screen.width * 9 >= screen.height * 16 - 1) {
    for (const auto& [rig, slot] : beside->second) {
      SkeletonTarget part;
      part.SkeletonAnimator = FindNode(fmt::format("Stage/{}", rig))->Require<SkeletonRenderer>();
      part.TargetSlot = slot;
      part.CacheValues();
      const std::vector<Vec2> drawn = Drawn(part);
      if (count(drawn, screen) * 2 <= std::ssize(drawn)) faults.push_back(fmt::format("{} {} is not seen", rig, slot));
      clearOfTheTools(fmt::format("{} {}", rig, slot), drawn);
    }
  }
  std::map<SkeletonRenderer*, std::set<std::string>> painted;
  std::vector<const SkeletonTarget*> others;
  for (const auto& outline : Pools::sharedInstance().painting.Group<ActiveComponent, OutlineComponent>().Members()) {
    const SkeletonTarget& target = *outline->Get<SkeletonTargetComponent>().Target;
    painted[target.SkeletonAnimator.Get()].insert(target.TargetSlot);
    if (painted[target.SkeletonAnimator.Get()].size() == 1) others.push_back(&target);
    const std::vector<Vec2> drawn = Drawn(target);
    const auto out = std::ssize(drawn) - count(drawn, room);
    if (out > 0)
      faults.push_back(fmt::format("{} has {} of {} points near the edge", target.TargetSlot, out, drawn.size()));
    clearOfTheTools(target.TargetSlot, drawn);
  }
  for (const SkeletonTarget* hero : others) {
    Skeleton& skeleton = hero->SkeletonAnimator->GetSkeleton();
    for (const auto& slot : skeleton.GetRig().slots) {
      const size_t index = skeleton.SlotIndex(slot.name);
      if (painted[hero->SkeletonAnimator.Get()].contains(slot.name) || !skeleton.AttachmentOf(index) ||
          skeleton.SlotAlpha(index) == 0)
        continue;
      SkeletonTarget part = *hero;
      part.TargetSlot = slot.name;
      part.CacheValues();
      const std::vector<Vec2> drawn = Drawn(part);
      const float shown =
          static_cast<float>(count(drawn, screen)) / static_cast<float>(std::max<size_t>(drawn.size(), 1));
      if (shown >= kAllButASliver && shown < 1)
        faults.push_back(fmt::format("{} is cut off at {:.3f}", slot.name, shown));
    }
  }
  return faults;
}

bool IsPainting() {
  return !Pools::sharedInstance().painting.Group<ActiveComponent, OutlineComponent>().Members().empty();
}

using Framing = PaintingTest;

TEST_F(Framing, EveryStepShowsItsPartsWholeAndClearOfTheTools) {
  for (const IVec2 size : {IVec2(1024, 768), IVec2(1280, 720), IVec2(1600, 720)}) {
    for (int level = 0; level < 4; ++level) {
      OpenMenu({.size = size});
      play::painting::OpenStory(*session, level);
      for (int step = 0;; ++step) {
        play::painting::PlayUntil(*session, [] { return play::painting::IsMenuIdle() || IsPainting(); });
        if (!IsPainting()) break;
        session->Wait(2);  // for the camera to arrive
        EXPECT_THAT(Faults(), testing::IsEmpty())
            << size.x << "x" << size.y << ", story " << level << ", step " << step;
        play::painting::PaintStep(*session);
      }
    }
  }
}

}  // namespace
}  // namespace Tintwork
