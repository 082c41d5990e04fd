// The launcher's music, and the two sound switches that it shares with every game.
#pragma once

#include <string>

#include "engine/audio/playlist_controller.h"
#include "foundation/scene_di/scene_object.h"
#include "launcher/names.h"

namespace Tovalinka {

class MusicController : public SceneObject {
 public:
  static void Describe(Type<MusicController>& type);

  // A playlist that is already playing goes on from where it is.
  void SwitchTo(const std::string& listName);

  void ChangeMusicSettings(bool enabled);
  void ChangeSoundSetting(bool enabled);
  bool IsMusicOn() const;
  bool IsSoundOn() const;

 private:
  Ref<PlaylistController> _playlistController;
};

}  // namespace Tovalinka
