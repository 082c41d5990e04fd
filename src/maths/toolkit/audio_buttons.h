// The sound and music switches of a game's settings.
#pragma once

#include "foundation/scene_di/scene_object.h"
#include "maths/toolkit/names.h"

namespace Vyx::Toolkit {

// The base of each game's MusicController, which its root also registers under this type.
class AudioSwitches : public SceneObject {
 public:
  bool IsMusicOn() const;
  bool IsSoundOn() const;
  virtual void ChangeMusicSettings(bool on);
  virtual void ChangeSoundSetting(bool on);
};

// Shows one of two pictures.
class AudioButton : public SceneObject {
 public:
  static void Describe(Type<AudioButton>& type);

  Ref<AudioSwitches> MusicController;

 protected:
  void ShowImage(bool on) const;

 private:
  Ref<Node> _onImage;
  Ref<Node> _offImage;
};

class ChangeSoundButton : public AudioButton {
 public:
  static void Describe(Type<ChangeSoundButton>& type);

  void ChangeSoundEnabling();
  void UpdateSoundImage() const { ShowImage(MusicController->IsSoundOn()); }

 protected:
  void OnStart() override { UpdateSoundImage(); }
};

class ChangeMusicButton : public AudioButton {
 public:
  static void Describe(Type<ChangeMusicButton>& type);

  void ChangeMusicEnabling();
  void UpdateMusicImage() const { ShowImage(MusicController->IsMusicOn()); }

 protected:
  void OnStart() override { UpdateMusicImage(); }
};

}  // namespace Vyx::Toolkit
