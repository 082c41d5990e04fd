/*
 * Starts playlists by name and hands the music and sound switches to the mixer. No copy of the
 * switches is kept here, so each query returns the mixer's current state.
 */
#include "launcher/menu/music_controller.h"

#include "engine/audio/mixer.h"
#include "engine/core/type.h"

namespace Tovalinka {

void MusicController::Describe(Type<MusicController>& type) {
  type.Field("_playlistController", &MusicController::_playlistController);
}

void MusicController::SwitchTo(const std::string& listName) {
  if (_playlistController->PlaylistName() != listName) _playlistController->StartPlaylist(listName);
}

// The mixer stores muting, the opposite of the argument: enabled as true is stored as muted false.
void MusicController::ChangeMusicSettings(bool enabled) { Use<Mixer>().StoreMusicMuted(!enabled); }

void MusicController::ChangeSoundSetting(bool enabled) { Use<Mixer>().StoreSoundMuted(!enabled); }

bool MusicController::IsMusicOn() const { return Use<Mixer>().IsMusicOn(); }

bool MusicController::IsSoundOn() const { return Use<Mixer>().IsSoundOn(); }

}  // namespace Tovalinka
