#include "atlas/map/view_nudge.h"

#include <algorithm>
#include <ranges>

#include "atlas/audio/settings_helper.h"
#include "atlas/map/animal_tracker.h"
#include "atlas/map/camera_controller.h"
#include "atlas/map/map_controller.h"
#include "atlas/minigames/minigames.h"
#include "atlas/startup/starter_atlas_routine.h"
#include "atlas/startup/ui.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"

namespace Atlas {
namespace {

using EZ = CameraController::EZ;

// A face this much clear of a button is not under it, even when the view stops a little short of its goal.
constexpr float kClearance = 0.05f;
constexpr float kStep = 0.05f;  // between the moves tried
// Within this, in map units and sizes, the view rests where it was judged already.
constexpr float kSamePlace = 0.05f;

Rect Grown(const Rect& rect, float by) { return Rect::Between(rect.Min() - by, rect.Max() + by); }

}  // namespace

bool ViewNudge::Hides(const Rect& button, const Rect& face) {
  constexpr float kDrawnShare = 0.47f;  // of the box's side, from its centre: the disc with its shadow
  const Vec2 nearest = glm::clamp(button.Center(), face.Min(), face.Max());
  return glm::distance(nearest, button.Center()) < kDrawnShare * button.width;
}

Vec2 ViewNudge::Uncovering(std::span<const Rect> faces, std::span<const Rect> buttons, const Rect& room, float reach) {
  struct Pair {
    size_t face;
    Rect button;
    Rect around;  // the face, with some room
  };
  // Only those that a move within reach could bring together.
  std::vector<Pair> near;
  for (size_t face = 0; face < faces.size(); ++face) {
    const Rect around = Grown(faces[face], kClearance);
    for (const Rect& button : buttons) {
      if (Grown(button, reach).Overlaps(around)) near.push_back({face, button, around});
    }
  }
  std::vector<bool> under;
  const auto hidden = [&](Vec2 move) {
    under.assign(faces.size(), false);
    for (const Pair& pair : near) {
      if (Hides(Rect::Around(pair.button.Center() + move, pair.button.Size()), pair.around)) under[pair.face] = true;
    }
    return std::ranges::count(under, true);
  };

  Vec2 best(0);
  auto fewest = hidden(best);
  if (fewest == 0) return best;
  const int steps = static_cast<int>(reach / kStep);
  for (int i = -steps; i <= steps; ++i) {
    for (int j = -steps; j <= steps; ++j) {
      const Vec2 move = Vec2(i, j) * kStep;
      const bool inRoom =
          glm::all(glm::greaterThanEqual(move, room.Min())) && glm::all(glm::lessThanEqual(move, room.Max()));
      if (!inRoom || glm::length(move) > reach) continue;
      const auto count = hidden(move);
      if (count < fewest || (count == fewest && glm::length(move) < glm::length(best))) {
        best = move;
        fewest = count;
      }
    }
  }
  return best;
}

std::vector<Rect> ViewNudge::ButtonsAround() {
  const Camera& camera = *CameraController::Cam;
  const Vec2 centre = CameraController::ViewCentre();
  std::vector<Rect> around;
  for (const Ref<Node>& group : UI::MainUI.value_or(std::vector<Ref<Node>>{})) {
    if (!group || !group->IsActive()) continue;
    for (const auto& button : group->GetAllInChildren<Button>()) {
      const Rect seen = UiRect::Of(button->GetNode()).ScreenBounds();
      around.push_back(Rect::Between(Vec2(camera.ScreenToPlane(seen.Min())) - centre,
                                     Vec2(camera.ScreenToPlane(seen.Max())) - centre));
    }
  }
  return around;
}

void ViewNudge::OnUpdate() {
  // After an animal, a tap or an activity the view is to be judged anew, even where it was before.
  if (AnimalTracker::CatchedAnimal || MapController::PrimaryTargetSet || !Minigames::IsIdle()) _judged.reset();
  const bool resting = CameraController::AtRest();
  if (_easing) return Ease(resting);
  if (resting && LeftAlone() && !(_judged && glm::distance(*_judged, Here()) < kSamePlace)) Judge();
}

// A finger, a tap or a zoom takes over at once, and the view stays wherever it was left.
void ViewNudge::Ease(bool resting) {
  const bool takenOver = Vec2(CameraController::Target) != _goal;
  const bool interrupted = !LeftAlone() || CameraController::Zooming;
  if (!takenOver && interrupted) CameraController::StopMoving();
  _easing = !takenOver && !interrupted && !resting;
  if (!_easing) _judged = Here();
}

Vec3 ViewNudge::Here() { return Vec3(CameraController::ViewCentre(), CameraController::Cam->orthographicSize); }

// At the middle zoom or farther out, with nothing else to look at and nobody touching.
bool ViewNudge::LeftAlone() {
  const float size = CameraController::Cam->orthographicSize;
  const auto& fingers = Use<Input>().Fingers();
  return Minigames::IsIdle() && !AnimalTracker::CatchedAnimal && !MapController::PrimaryTargetSet &&
         !SettingsHelper::IsOpen() && std::ranges::none_of(fingers, &Finger::IsDown) &&
         size >= static_cast<float>(EZ::Mid) - 2 * CameraController::TARGET_EPS &&
         size <= static_cast<float>(EZ::Min) + 2 * CameraController::TARGET_EPS;
}

void ViewNudge::Judge() {
  _judged = Here();
  const Vec2 centre = CameraController::ViewCentre();
  std::vector<Rect> faces;
  for (const auto& animal : StarterAtlasRoutine::AnimalBank) {
    const Rect face = animal->Face();
    faces.push_back(Rect::Around(face.Center() - centre, face.Size()));
  }
  const auto [lowest, highest] =
      CameraController::CentreLimits(CameraController::Instance->Map->Bounds(), CameraController::Cam->orthographicSize,
                                     CameraController::AspectRatio);
  const Rect room = Rect::Between(lowest - centre, glm::max(lowest, highest) - centre);
  const Vec2 move = Uncovering(faces, ButtonsAround(), room, REACH);
  if (move == Vec2(0)) return;
  _goal = centre + move;
  CameraController::SetTarget(_goal, true);
  _easing = true;
}

}  // namespace Atlas
