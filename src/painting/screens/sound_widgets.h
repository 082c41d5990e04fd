// Buttons, switches and animation events that play a sound or turn sound off.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "painting/names.h"

namespace Tintwork {

// Declares components that get their widgets through the fields named in Describe and connect to
// them in OnCreate or OnStart. Other entry points are public methods, registered by name where an
// event has to find them.
class SoundButton : public Component {
 public:
  static void Describe(Type<SoundButton>& type);

  Ref<engine::Button> Button;  // by default the node's own
  // Optional: when set, a change in either direction makes the click sound.
  Ref<Toggle> Toogle;

 protected:
  void OnCreate() override;
};

class SpecialSoundButton : public Component {
 public:
  static void Describe(Type<SpecialSoundButton>& type);

 protected:
  void OnStart() override;

 private:
  // Must be set, since OnStart connects to it without a check.
  Ref<Button> _button;
  std::string _soundName;
};

class MusicToogle : public Component {
 public:
  static void Describe(Type<MusicToogle>& type);

  void OnClick() const;

 protected:
  void OnStart() override;

 private:
  Ref<Toggle> _togle;
};

class SoundToogle : public Component {
 public:
  static void Describe(Type<SoundToogle>& type);

  void OnClick() const;

 protected:
  void OnStart() override;

 private:
  Ref<Toggle> _togle;
};

class StampAppearSoundOnAnimationEvent : public Component {
 public:
  static void Describe(Type<StampAppearSoundOnAnimationEvent>& type);

  void PlayStampSound() const;
};

// Neither a component nor a holder of state, so its event can be called without an instance.
struct EgsActiveAnimationEvent {
  static void PlaySound();
};

}  // namespace Tintwork
