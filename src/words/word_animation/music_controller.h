// Plays each scene's playlist.
#pragma once

#include <string>

#include "engine/audio/playlist_controller.h"
#include "maths/toolkit/audio_buttons.h"
#include "words/level_flow/restartable.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class MusicController : public AudioSwitches, public IRestartable {
 public:
  static void Describe(Type<MusicController>& type);

  // To "Default" when there is no such playlist. One that is playing goes on.
  void SwitchTo(const std::string& name) const;
  void GameSceneMusic() const { SwitchTo("PuzzleGame"); }
  void LoadMenuMusic() const { SwitchTo("Default"); }
  void ChangeSceneMusic(const std::string& scene) const;
  void OnRestart() override { GameSceneMusic(); }

 protected:
  void OnSceneLoaded(const std::string& scene) override { ChangeSceneMusic(scene); }

 private:
  Ref<PlaylistController> _playlistController;
};

}  // namespace Vyx::Puzzle
