/*
 * Plays by turning the state of the painting into strokes and taps. PlayUntil is the central loop:
 * it runs PaintStep while outlines are active, else taps where the hint's hand points, else lets
 * the game step on. Dots gives the outline points not yet filled as screen positions, and the
 * strokes ask for it again after a move because painting changes it. PaintingBot picks a story or
 * free painting for a round and lets PlayUntil bring it back to the idle menu.
 */
#include "play/bots/painting_bot.h"

#include "engine/core/clock.h"
#include "engine/input/pointers.h"
#include "engine/render/camera.h"
#include "painting/free_painting/free_painting_game.h"
#include "painting/screens/comics_ui.h"
#include "painting/screens/hint.h"
#include "painting/screens/loader.h"
#include "painting/screens/menu.h"
#include "painting/screens/painting_ui_controller.h"
#include "painting/story_engine/color_analysis.h"
#include "painting/story_engine/painting_steps.h"

namespace play {
namespace painting {
namespace {

using namespace Tintwork;

// In game time, and for one call of PlayUntil.
constexpr float kLongestStory = 400;
constexpr int kStories = 4;

Entities ActiveOutlines() {
  return Pools::sharedInstance().painting.Group<ActiveComponent, FilledOutlineComponent>().Members();
}

// Goes round the bright colours, so that neighbouring parts differ.
void PickNextColor(Session& session) {
  Pools& pools = Pools::sharedInstance();
  const ColorsPanel& panel = *pools.PaintingUi().ColorsPanel;
  const std::vector<Color> bright = StoryUtility::PossibleColors(pools.uI);
  size_t index = pools.uI.Get<CurrentColorIndex>().Index;
  // Moves on by at least one and wraps round: with six colours, the bright ones at 1 and 5, and 4
  // current, it picks 5 and the next time 1. At least one bright colour must be on the panel for
  // the search to end.
  do {
    index = (index + 1) % panel.Colors.size();
  } while (std::ranges::count(bright, panel.Colors[index]) == 0);
  session.TapWhenFree(panel.Buttons[index]->GetNode());
}

// One stroke from dot to nearest dot, until only that many are left.
void Stroke(Session& session, size_t dotsToLeave) {
  std::vector<Vec2> dots = Dots();
  // Also keeps front() below away from an empty list.
  if (dots.size() <= dotsToLeave) return;
  Vec2 finger = dots.front();
  if (IsOverUi(finger)) throw Failure("a dot is hidden by the interface");
  session.Press(finger);
  // Read anew for each move, since one slide may fill several dots and the view may shift.
  for (int moves = 0; (dots = Dots()).size() > dotsToLeave; ++moves) {
    if (moves == 500) throw Failure("the brush does not cover the dots");
    // The distance is measured from the finger's last place, as `finger` changes only once the
    // nearest dot is found.
    finger = std::ranges::min(dots, {}, [&](Vec2 dot) { return glm::distance(dot, finger); });
    session.Slide(finger, 0.08f);
    session.Step();
  }
  session.Release();
}

Ref<Node> PointingHand() {
  const Ref<Hint> hint = FindFirst<Hint>();
  // A hand that is still moving is ignored, as a tap would land where it merely passes.
  return hint && hint->HintActive() && !IsTweening(hint->Hand()) ? Ref(hint->Hand()) : nullptr;
}

}  // namespace

std::vector<Vec2> Dots() {
  std::vector<Vec2> dots;
  for (const auto& outline : ActiveOutlines()) {
    const SkeletonTarget& target = *outline->Get<SkeletonTargetComponent>().Target;
    const std::vector<Vec2>& points = outline->Get<OutlineComponent>().Points;
    for (size_t i = 0; i < points.size(); ++i) {
      // The two lists of points run in parallel: index i here tells whether point i of the outline
      // is filled.
      if (!outline->Get<FilledOutlineComponent>().Points[i])
        dots.emplace_back(Camera::Main()->WorldToScreen(target.WorldPointAt(points[i])));
    }
  }
  return dots;
}

bool IsMenuIdle() {
  return FindFirst<Menu>() && Loader::Registered() && !FindFirst<SystemFaderRotator>() && !FindFirst<ComicsUi>();
}

void OpenStory(Session& session, int level) {
  session.WaitUntil("the painting menu", IsMenuIdle);
  session.TapWhenFree(fmt::format("Level{}", level));
  // The menu's disappearance is the sign that the tap was taken.
  session.WaitUntil("the story to open", [] { return !FindFirst<Menu>(); }, 5);
}

void PaintStep(Session& session) {
  session.WaitUntil("a paint step", [] { return !ActiveOutlines().empty(); });
  // Holds on to this step's outlines, so that isOver speaks of them even if the next step has
  // already brought new ones. An entry turns false once its entity is gone.
  const Entities outlines = ActiveOutlines();
  const auto isOver = [&] {
    return std::ranges::none_of(outlines, [](const Ref<Entity>& outline) { return static_cast<bool>(outline); });
  };
  PickNextColor(session);
  session.Wait(0.5f);  // for the camera to arrive
  // Of 41 dots, 20 may stay, so the first colour covers at least 21 and the second the rest.
  Stroke(session, Dots().size() / 2);
  PickNextColor(session);
  Stroke(session, 0);
  session.Wait(0.5f);
  // The step may have ended with the last dot, and waiting for the button would then be in vain.
  if (!isOver()) session.Tap(ScreenCenterOf(session.WaitForNode("Finish")));
  session.WaitUntil("the step to end", isOver, 5);
}

void PlayUntil(Session& session, const std::function<bool()>& condition) {
  // The step after each pass keeps game time moving when there is nothing to do, so the deadline
  // can be reached.
  for (const double deadline = GameTime() + kLongestStory; !condition(); session.Step()) {
    if (GameTime() > deadline) throw Failure("the story does not go on");
    if (!ActiveOutlines().empty()) {
      PaintStep(session);
    } else if (const Ref<Node> hand = PointingHand()) {
      session.Tap(Camera::Main()->WorldToScreen(hand->Position()));
      // Gives the tap time to work before the hand is looked at again, but stops early if the
      // condition comes true.
      session.TryWaitUntil(condition, 0.5f);
    }
  }
}

void OpenFreePainting(Session& session) {
  session.WaitUntil("the painting menu", IsMenuIdle);
  session.TapWhenFree("FreePainting");
  AwaitSheet(session);
}

void AwaitSheet(Session& session) {
  session.WaitUntil(
      "free painting to open", [] { return FindFirst<FreePaintingGame>() && !FindFirst<SystemFaderRotator>(); }, 5);
}

Vec2 OnSheet(Vec2 fraction) {
  const auto corners = UiRect::Of(*FindNode("Sheet")).WorldCorners();
  // Corners 0 and 2 are opposite ones, so (0, 0) gives the first, (1, 1) the second and (0.5, 0.5)
  // the middle of the sheet.
  return Camera::Main()->WorldToScreen(glm::mix(corners[0], corners[2], Vec3(fraction, 0)));
}

void PaintFreely(Session& session) {
  constexpr int kBands = 4;
  constexpr int kMoves = 24;
  session.TapWhenFree("Tools/Brush");
  for (int band = 0; band < kBands; ++band) {  // of a rainbow
    PickNextColor(session);
    // In fractions of the sheet, so the bands nest: the outermost is 0.38 by 0.74 and the fourth
    // 0.272 by 0.548.
    const Vec2 radius = Vec2(0.38f, 0.74f) - Vec2(0.036f, 0.064f) * static_cast<float>(band);
    const auto along = [&](float angle) {
      // Angle 0 is the arc's right foot, at 0.88 of the width for the first band, and 180 degrees
      // its left foot, at 0.12. The 24 moves are 7.5 degrees apart.
      return OnSheet(Vec2(0.5f, 0.14f) + radius * Vec2(std::cos(angle), std::sin(angle)));
    };
    session.Press(along(0));
    for (int move = 1; move <= kMoves; ++move)
      session.Move(along(glm::radians(180.f) * static_cast<float>(move) / kMoves));
    session.Release();
  }
  session.TapWhenFree("StampTool");
  session.Wait(0.5f);
  if (const auto icon = FindFirst<StampView>()) {
    // Straight up out of the strip first: a strip that scrolls takes a sideways start for a scroll.
    const Vec2 from = ScreenCenterOf(icon->GetNode()), to = OnSheet({0.5f, 0.3f});
    session.Press(from);
    session.Slide({from.x, to.y}, 0.3f);
    session.Slide(to, 0.3f);
    session.Release();
  }
  session.Wait(0.5f);
}

}  // namespace painting

bool PaintingBot::IsRunning() const { return FindFirst<Tintwork::ConfigAsset>() != nullptr; }

void PaintingBot::AwaitReady(Session& session) { session.WaitUntil("the painting menu", painting::IsMenuIdle); }

void PaintingBot::Solve(Session& session, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    if (FindFirst<Tintwork::Menu>()) {
      // Rounds 0 to 3 open Level0 to Level3, round 4 is free painting, and round 5 begins again
      // with Level0.
      const int choice = round % (painting::kStories + 1);
      choice == painting::kStories ? painting::OpenFreePainting(session) : painting::OpenStory(session, choice);
    }
    // Asked apart from the choice above, so that a sheet already open at the start is painted too.
    if (FindFirst<Tintwork::FreePaintingGame>()) {
      painting::PaintFreely(session);
      session.TapWhenFree("PaintingUi/Back");
    }
    // Plays an open story to its end; after free painting it has only the way back to the menu to
    // wait for.
    painting::PlayUntil(session, painting::IsMenuIdle);
  }
}

}  // namespace play
