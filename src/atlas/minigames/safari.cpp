// The photo safari: the narrator names an animal, and the child finds it among flat shapes and takes its picture.
#include "atlas/audio/audio_manager.h"
#include "atlas/audio/music.h"
#include "atlas/language.h"
#include "atlas/map/animal_tracker.h"
#include "atlas/map/camera_controller.h"
#include "atlas/map/map_controller.h"
#include "atlas/minigames/minigames.h"
#include "atlas/startup/atlas_back_button.h"
#include "atlas/startup/shaders.h"
#include "atlas/startup/starter_atlas_routine.h"
#include "atlas/startup/ui.h"
#include "engine/audio/playlist_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/waits.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/ui_image.h"

namespace Atlas {
namespace {

// In map units, from the centre of the view to the animal's anchor.
constexpr float kShootingRange = 2;

}  // namespace

// Starts the first round. Later rounds come from GetPhoto, which calls PhotoCamera directly, so
// the start sound and the playlist are not started again for each picture.
void Minigames::PhotoCameraWrapper() {
  UI::TryPlayFX("ui", "MinigameStart");
  FindFirst<PlaylistController>()->StartPlaylist("MusicInGame");
  PhotoCamera();
}

// Sets up one round, both the first and the one after each photo, so it must undo whatever
// GetPhoto switched off: the camera overlay, the back button, the gestures and the flat shapes.
void Minigames::PhotoCamera() {
  TimedLaunchRoutine.Cancel();
  SetCurrent(EGame::Photocamera);
  BackKeyExits();
  PhotoCameraObject->SetActive(true);
  UI::Show(UI::MainUI, false);
  UI::Show(UI::BackButtonUI, true);
  CameraController::SetZoom(CameraController::EZ::Max);
  MapController::Instance->GestureInputEnable(true);
  // The ribbons bear the animals' names, and one left open would give the answer away.
  for (const auto& animal : StarterAtlasRoutine::AnimalBank) animal->ShowRibbon(false);

  // Has to come before the prompt, the pictures and SpeakPrompt, which all read PosingAnimal.
  ChoosePosingAnimal();
  PhotoPrompt->text =
      Localization::Get("ATLAS_PHOTO_PROMPT") + Localization::Get("ATLAS_ANIMAL_" + PosingAnimal->Animalname);
  PhotoResult->Require<UiImage>().sprite = PosingAnimal->HappyPhoto;
  PromptPicture->sprite = PosingAnimal->HappyPhoto;
  ReshaderForPhoto(true);
  AnimalTracker::Instance->FocusedOnPosing = false;
  Talking = Start(*this, SpeakPrompt());
}

// Any but the previous one.
void Minigames::ChoosePosingAnimal() {
  const auto& bank = StarterAtlasRoutine::AnimalBank;
  const int previous = LastRandomIndex;
  // A repeat is drawn again: with 4 as the previous index, another 4 loops and a 7 ends it. A bank
  // of one animal would loop for ever without the size check, so there the repeat is allowed.
  do {
    LastRandomIndex = RandomRange(0, static_cast<int>(bank.size()));
  } while (LastRandomIndex == previous && bank.size() > 1);
  PosingAnimal = *bank.at(LastRandomIndex);
}

// Keeps the music low for exactly the length of the spoken clip. Earlier sound is stopped first,
// so that two voices do not overlap.
Task<> Minigames::SpeakPrompt() {
  const auto prompt = PosingAnimal->Audiorecords[IsEnglish() ? Animal::kPromptEnglish : Animal::kPromptRussian];
  LowerMusic(0.3f);
  AudioManager::StopPlay();
  AudioManager::PlayNewSfx(prompt);
  co_await Seconds(prompt->Length());
  RestoreMusic();
}

void Minigames::ReshaderForPhoto(bool on) {
  // Only a real change goes further. LeaveSafari can therefore ask for the normal look even when
  // GetPhoto has already brought it back.
  if (std::exchange(LastPhotoReshader, on) == on) return;
  const auto shader = Shader::Find(on ? kFlatShader : kNormalShader);
  for (const auto& animal : StarterAtlasRoutine::AnimalBank) Reshader(*animal->Trans, shader);
  for (const Ref<Node>& water : WaterEnv) {
    if (const auto skeleton = water->Get<SkeletonRenderer>()) skeleton->SetEnabled(!on);
  }
  // White shapes would melt into the snow and the ice.
  PhotoShade->SetActive(on);
}

void Minigames::Reshader(const Node& node, const std::shared_ptr<const Shader>& shader) {
  for (const auto& renderer : node.GetAllInChildren<Renderer>(true)) {
    const Material& material = MaterialOf(*renderer);
    // A material whose shader cannot be found by its name is logged and keeps its look.
    if (Shader::Find(material.shader->name)) {
      SetShader(*renderer, shader);
    } else {
      LogError("Unable to refresh shader: {} in material {}", material.shader->name, material.name);
    }
  }
}

void Minigames::PhotoHelper() {
  UI::TryPlayFX("ui", "PhotoHelp");
  if (PosingAnimal) CameraController::SetTarget(PosingAnimal->FocusPoint, true);
}

// Takes the picture only when the animal is near enough to the centre. With the view at (3, 1), an
// anchor at (4, 2) is about 1.41 away and counts, while one at (5, 1) is exactly 2 away and does
// not.
void Minigames::PressShoot() {
  if (PosingAnimal && PosingAnimal->Distance(CameraController::ViewCentre()) < kShootingRange) {
    Start(*this, GetPhoto());
  }
}

// Runs from the shutter to the next round. PosingAnimal is still read after the waits and
// LeaveSafari clears it, so the back button and the back key stay shut off until the end.
Task<> Minigames::GetPhoto() {
  UI::TryPlayFX("ui", "PhotoShoot");
  UI::Show(UI::BackButtonUI, false);
  MapController::Instance->GestureInputEnable(false);
  PhotoCameraObject->SetActive(false);
  ReshaderForPhoto(false);
  AtlasBackButton::IgnoreHWButton(true);
  PhotoFlash->SetActive(true);
  UI::TryPlayFX("ui", "PhotoReceive");
  co_await Seconds(0.1f);

  PhotoFlash->SetActive(false);
  PhotoslideAnimator->Play("Photoslide");
  // Gives the animator time to enter the slide's state, since the loop below would end at once if
  // it still saw the state before it.
  co_await Seconds(0.1f);

  Node& glow = *PhotoGlow->GetNode().Parent();
  // Only x and y follow the animal; the glow keeps its own depth.
  glow.SetPosition(Vec3(Vec2(PosingAnimal->Anchor->Position()), glow.Position().z));
  PhotoGlow->Play("Start", 0, 0);
  while (PhotoslideAnimator->CurrentState().IsName("Photoslide")) co_await Seconds(0.5f);

  PhotoCamera();
  // The key comes back last, once PhotoCamera has set what it does in the new round.
  AtlasBackButton::IgnoreHWButton(false);
}

void Minigames::LeaveSafari() {
  PhotoCameraObject->SetActive(false);
  // With no animal posing, PressShoot does nothing and PhotoHelper only plays its sound.
  PosingAnimal = nullptr;
  ReturnToMap();
  // Drops the safari's own action, so that the next press of the back key leaves the atlas.
  AtlasBackButton::HWEscapeInit();
  CameraController::SetZoom(CameraController::EZ::Mid);
  ReshaderForPhoto(false);
  FindFirst<PlaylistController>()->StartPlaylist("MusicInMenu");
}

}  // namespace Atlas
