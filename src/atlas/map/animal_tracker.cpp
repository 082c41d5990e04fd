/*
 * Decides in every frame which animal, if any, the middle of the view has caught. Catching moves
 * the camera onto the animal, greets it and swaps the controls; releasing undoes the ribbon,
 * narration and controls. During a safari none of this runs, and the posing animal is revealed or
 * hidden by its distance instead.
 */
#include "atlas/map/animal_tracker.h"

#include <ranges>

#include "atlas/audio/music_toogle_atlas.h"
#include "atlas/audio/settings_helper.h"
#include "atlas/map/camera_controller.h"
#include "atlas/map/map_controller.h"
#include "atlas/minigames/minigames.h"
#include "atlas/startup/atlas_back_button.h"
#include "atlas/startup/shaders.h"
#include "atlas/startup/starter_atlas_routine.h"
#include "atlas/startup/ui.h"

namespace Atlas {
namespace {

constexpr float kWidestCatchingSize = 8;
constexpr float kRevealWithin = 2.2f;
constexpr float kHideBeyond = 2.6f;

void ShowAnimalControls(bool caught) {
  UI::Show(UI::MainUI, !caught);
  UI::Show(UI::BackButtonUI, caught);
  UI::Show(UI::MinigameUI, caught);
}

}  // namespace

void AnimalTracker::OnCreate() {
  Instance = this;
  CatchedAnimal = nullptr;
}

// Moving too far from a caught animal releases it even during an activity, but a new one is caught
// only when idle. While a glide is under way, the animals it passes are ignored.
void AnimalTracker::OnUpdate() {
  const Vec2 centre = CameraController::ViewCentre();
  const float size = CameraController::Cam->orthographicSize;
  if (Minigames::IsSafari()) return Reveal(centre);
  if (Minigames::IsIdle()) RefreshBackKey(size);
  if (CatchedAnimal && CatchedAnimal->Distance(centre) > RADIUS_EXCLUDE) ReleaseAnimal();
  if (!Minigames::IsIdle()) return;

  const bool onTheWay =
      MapController::PrimaryTargetSet && glm::distance(centre, Vec2(MapController::PrimaryTarget)) > RADIUS_INCLUDE;
  if (size > kWidestCatchingSize || onTheWay) return ReleaseAnimal();
  // A glide that the panel opened on still ends on its animal, which is caught once the panel is closed.
  if (!SettingsHelper::IsOpen()) CatchAt(centre);
}

// Every zoom in or out passes through this band, and outside it the key keeps the meaning that it got here.
void AnimalTracker::RefreshBackKey(float size) {
  // At size 10.5 the key is set to zoom out, at 11 it is only reset, and at 9 or 13 nothing
  // changes.
  if (size <= 10 || size >= 12) return;
  if (size <= 10.9f) return BackKeyZoomsOut();
  AtlasBackButton::HWEscapeInit();
}

void AnimalTracker::BackKeyZoomsOut() {
  AtlasBackButton::HWEscapeInit();
  AtlasBackButton::HWEscapePush([] { CameraController::SetZoom(CameraController::EZ::Mid); });
}

// Of several in range only the last counts, or they would take turns in every frame.
void AnimalTracker::CatchAt(Vec2 centre) {
  const auto bank = StarterAtlasRoutine::AnimalBank | std::views::reverse;
  const auto found =
      std::ranges::find_if(bank, [&](const auto& animal) { return animal->Distance(centre) <= RADIUS_INCLUDE; });
  // The animal already caught is left alone, or it would be greeted anew in every frame.
  if (found == bank.end() || CatchedAnimal == found->get()) return;
  ReleaseAnimal();
  for (const auto& other : bank) {
    if (other != *found) other->ShowRibbon(false);
  }
  CatchAnimal(**found);
}

void AnimalTracker::CatchAnimal(Animal& animal) {
  CatchedAnimal = animal;
  CameraController::SetTarget(animal.Anchor->Position());
  CameraController::SetZoom(CameraController::EZ::Max);
  // Left set, the reached target would count as a glide under way once the view moved off it, and
  // no other animal could be caught.
  MapController::PrimaryTargetSet = false;
  animal.Focus();
  animal.OnAnimalClick();
  ShowAnimalControls(true);
}

// Does nothing when no animal is caught, so it can be called in every frame.
void AnimalTracker::ReleaseAnimal() {
  if (!CatchedAnimal) return;
  CatchedAnimal->ShowRibbon(false);
  MusicToogleAtlas::Instance->StopPlayback(false);
  CatchedAnimal = nullptr;
  ShowAnimalControls(false);
}

void AnimalTracker::Reveal(Vec2 centre) {
  const Ref<Animal> posing = Minigames::PosingAnimal;
  if (!posing) return Minigames::Instance->ReshaderForPhoto(false);
  const float distance = posing->Distance(centre);
  // The two distances keep the animal from flickering at the edge: at 2.4 it stays as it was,
  // revealed if the view is moving away and hidden if it is coming closer. Shaders are changed
  // only when the answer does.
  const bool revealed = FocusedOnPosing ? distance <= kHideBeyond : distance < kRevealWithin;
  if (std::exchange(FocusedOnPosing, revealed) == revealed) return;
  Minigames::Reshader(*posing->Trans, Shader::Find(revealed ? kNormalShader : kFlatShader));
}

}  // namespace Atlas
