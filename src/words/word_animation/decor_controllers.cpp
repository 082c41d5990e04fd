/*
 * Gives two kinds of decor their answer to a tap, and takes each one's ItemName from its own name
 * at start. The action decor locks itself on a tap until its animator leaves a given state. The
 * gramophone keeps no state of its own but asks the MusicController each time.
 */
#include "words/word_animation/decor_controllers.h"

#include "engine/core/type.h"
#include "words/word_animation/music_controller.h"
#include "words/word_animation/sound.h"

namespace Vyx::Puzzle {

void ActionAnimationController::Describe(Type<ActionAnimationController>& type) {
  type.Base<BaseAnimationController>().Field("_reactController", &ActionAnimationController::_reactController);
}

void ActionAnimationController::OnStart() {
  ItemName = Name();
  // The lock opens on leaving StopAction, so a clip that never passes through that state would
  // leave the decor deaf to taps.
  StateLeft("Base Layer.StopAction").Connect(*this, [this] { _blockAction = false; });
}

void ActionAnimationController::DoAction() {
  // Tests and locks in one step: the first tap gets false and goes on, the next gets true and
  // returns.
  if (std::exchange(_blockAction, true)) return;
  if (_reactController) _reactController->ReactAction();
  SetFlag("Action");
}

void GramofonAnimationController::Describe(Type<GramofonAnimationController>& type) {
  type.Base<BaseAnimationController>()
      .Inject("MusicController", &GramofonAnimationController::MusicController)
      .Field("_particle", &GramofonAnimationController::_particle);
}

void GramofonAnimationController::OnStart() {
  ItemName = Name();
  // Silent, because this only shows the setting as it already stands.
  ResetGramofon(MusicController->IsMusicOn(), false);
}

void GramofonAnimationController::DoAction() {
  const bool on = !MusicController->IsMusicOn();
  MusicController->ChangeMusicSettings(on);
  ResetGramofon(on, true);
}

void GramofonAnimationController::ResetGramofon(bool on, bool sound) {
  _particle->SetActive(on);
  if (sound) SoundExtensions::Play(on ? Sound::GramophoneOn : Sound::GramophoneOff);
  // Both flags are written each time, so that the one from the previous switch is cleared: on
  // gives On true and Of false.
  SetFlag("On", on);
  SetFlag("Of", !on);
}

}  // namespace Vyx::Puzzle
