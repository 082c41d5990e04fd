// The settings panel: switches the music and the effect sounds, and keeps the map still while it is open.
#pragma once

#include "atlas/names.h"
#include "engine/core/task.h"
#include "engine/ui/toggle.h"

namespace Atlas {

class SettingsHelper : public Component {
 public:
  static void Describe(Type<SettingsHelper>& type);

  // Applies the stored sound settings, with the music at its full volume.
  static void VolumeFixer();
  // While the panel is open the view catches nothing, so no animal is greeted or described behind it.
  static bool IsOpen() { return Instance && Instance->GetNode().IsActive(); }
  void SwitchMusic();
  void SwitchSound();

  static inline Ref<SettingsHelper> Instance;
  static inline bool SfxAllowed = false;
  static inline TaskHandle CurrentGestureDisabler;

  Ref<Toggle> Music;
  Ref<Toggle> Sfx;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void AllowSfx(bool allowed);

  bool SavedState = false;  // this opening has switched the gestures off, and they were on
};

}  // namespace Atlas
