/*
 * Connects the opening clips to the camera, the sounds, the creatures and the parts. The clips
 * reach the methods through the names registered in Describe, and most events change one thing
 * only. LetterDropEnd is the step from the opening to play, as it releases creatures and parts and
 * then starts the tutorial.
 */
#include "words/word_animation/animation_event_helper.h"

#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "words/creatures/creature_controller.h"
#include "words/creatures/tutorial_controller.h"
#include "words/play_field/camera_controller.h"
#include "words/word_animation/sound.h"
#include "words/word_model/word_manipulator.h"

namespace Vyx::Puzzle {

void AnimationEventHelper::Describe(Type<AnimationEventHelper>& type) {
  // The strings are the names by which methods are called from outside C++, so renaming one here
  // also means changing the clips that use it.
  type.Inject("TutorialController", &AnimationEventHelper::TutorialController)
      .Inject("CameraController", &AnimationEventHelper::CameraController)
      .Field("_renderer", &AnimationEventHelper::_renderer)
      .Field("_fx", &AnimationEventHelper::_fx)
      .Method("StartDrop", &AnimationEventHelper::StartDrop)
      .Method("PlayDropSouns", &AnimationEventHelper::PlayDropSouns)
      .Method("LetterDropEnd", &AnimationEventHelper::LetterDropEnd)
      .Method("ChestBack", &AnimationEventHelper::ChestBack)
      .Method("ChestFront", &AnimationEventHelper::ChestFront)
      .Method("Fx", &AnimationEventHelper::Fx)
      .Method("WordObjectBack", &AnimationEventHelper::WordObjectBack);
}

void AnimationEventHelper::StartDrop() const { CameraController->DoStartMove(); }

void AnimationEventHelper::PlayDropSouns() const { SoundExtensions::Play(Sound::LettersDropFromChest); }

void AnimationEventHelper::LetterDropEnd() const {
  for (const auto& creature : FindAll<CreatureController>()) creature->StartMove();
  // The parts are looked up once, and the tutorial gets this same list after each part has its
  // layer and is enabled.
  const auto parts = FindAll<MovableObject>();
  for (const auto& part : parts) {
    part->ApplyAfterDropLayer();
    part->SetMoEnable(true);
  }
  TutorialController->Init(parts);
}

void AnimationEventHelper::WordObjectBack() const { FindFirst<WordObjectController>()->ChangeLayer(); }

}  // namespace Vyx::Puzzle
