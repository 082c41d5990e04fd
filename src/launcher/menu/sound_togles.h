// The settings popup's switches. Content binds OnClick to the toggle's change.
#pragma once

#include "engine/ui/toggle.h"
#include "launcher/menu/music_controller.h"

namespace Tovalinka {

// The common part of both switches: on start a derived switch shows the stored setting, and on a
// click it stores the toggle's state.
class MixerTogle : public SceneObject {
 public:
  static void Describe(Type<MixerTogle>& type);

  virtual void OnClick() = 0;

 protected:
  Ref<MusicController> _musicController;
  Ref<Toggle> _togle;
};

class MusicTogle : public MixerTogle {
 public:
  // IsOn is already the new state here, so it is stored as it is and not flipped.
  void OnClick() override { _musicController->ChangeMusicSettings(_togle->IsOn()); }

 protected:
  // Read from the controller on start, so a change made in a game shows here too.
  void OnStart() override { _togle->ShowOn(_musicController->IsMusicOn()); }
};

class SoundTogle : public MixerTogle {
 public:
  void OnClick() override { _musicController->ChangeSoundSetting(_togle->IsOn()); }

 protected:
  void OnStart() override { _togle->ShowOn(_musicController->IsSoundOn()); }
};

}  // namespace Tovalinka
