/*
 * Connects buttons, toggles and animation events to sounds. Clicks go straight to the mixer, while
 * named sounds pass through SoundManager. The two settings toggles work both ways: OnStart shows
 * the stored state, and OnClick, registered by name, writes the toggle's state back.
 */
#include "painting/screens/sound_widgets.h"

#include "engine/audio/mixer.h"
#include "engine/core/type.h"
#include "painting/screens/sound_manager.h"

namespace Tintwork {

namespace {

// Shared by the event that plays this sound and the one that cuts it off, so both must keep the
// same name.
constexpr char kStampSound[] = "finalPageStampFly";

// Unlike the other sounds, quick clicks may overlap.
void PlayClick() { Use<Mixer>().Play("buttonClick"); }

}  // namespace

void SoundButton::Describe(Type<SoundButton>& type) {
  type.Field("Button", &SoundButton::Button).Field("Toogle", &SoundButton::Toogle);
}

void SoundButton::OnCreate() {
  if (!Button) Button = GetNode().GetInChildren<engine::Button>();
  // The search may find no button; the toggle is then the only source of clicks.
  if (Button) Button->clicked.Connect(*this, PlayClick);
  if (Toogle) Toogle->changed.Connect(*this, [](bool) { PlayClick(); });
}

void SpecialSoundButton::Describe(Type<SpecialSoundButton>& type) {
  type.Field("_button", &SpecialSoundButton::_button).Field("_soundName", &SpecialSoundButton::_soundName);
}

void SpecialSoundButton::OnStart() {
  _button->clicked.Connect(*this, [this] { SoundManager::Play(_soundName); });
}

void MusicToogle::Describe(Type<MusicToogle>& type) {
  type.Field("_togle", &MusicToogle::_togle).Method("OnClick", &MusicToogle::OnClick);
}

void MusicToogle::OnStart() { _togle->ShowOn(SoundManager::IsMusicOn()); }

// The toggle must already hold its new state when this runs, because that state is what gets
// stored.
void MusicToogle::OnClick() const { SoundManager::ChangeMusicSettings(_togle->IsOn()); }

void SoundToogle::Describe(Type<SoundToogle>& type) {
  type.Field("_togle", &SoundToogle::_togle).Method("OnClick", &SoundToogle::OnClick);
}

void SoundToogle::OnStart() { _togle->ShowOn(SoundManager::IsSoundOn()); }

void SoundToogle::OnClick() const { SoundManager::ChangeSoundSetting(_togle->IsOn()); }

void StampAppearSoundOnAnimationEvent::Describe(Type<StampAppearSoundOnAnimationEvent>& type) {
  type.Method("PlayStampSound", &StampAppearSoundOnAnimationEvent::PlayStampSound);
}

void StampAppearSoundOnAnimationEvent::PlayStampSound() const { SoundManager::Play(kStampSound); }

void EgsActiveAnimationEvent::PlaySound() {
  // SoundManager::Play stops only the sound it is about to play, so the stamp's has to be stopped
  // separately.
  Use<Mixer>().Stop(kStampSound);
  SoundManager::Play("eggActivity");
}

}  // namespace Tintwork
