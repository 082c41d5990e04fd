/*
 * Maps scenes to playlists and starts one only when it differs from the one playing, so a level
 * restart does not begin the music anew.
 */
#include "words/word_animation/music_controller.h"

#include "engine/core/type.h"

namespace Vyx::Puzzle {

void MusicController::Describe(Type<MusicController>& type) {
  type.Field("_playlistController", &MusicController::_playlistController);
}

void MusicController::SwitchTo(const std::string& name) const {
  const std::string chosen = TryLoad<Playlist>(name) ? name : "Default";
  // Compares the name after the fallback, so two missing playlists in a row leave "Default"
  // running.
  if (_playlistController->PlaylistName() != chosen) _playlistController->StartPlaylist(chosen);
}

void MusicController::ChangeSceneMusic(const std::string& scene) const {
  // Other scenes keep the music they come in with.
  if (scene == "PuzzleGame") GameSceneMusic();
  if (scene == "MenuScene") LoadMenuMusic();
}

}  // namespace Vyx::Puzzle
