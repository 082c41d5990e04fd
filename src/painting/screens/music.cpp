/*
 * Makes the audio mixer holder and chooses its playlist. AudioInitializeSystem has to run before
 * either music system, since Playlists reads the component that it stores.
 */
#include "painting/screens/music.h"

#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "painting/model/config_asset.h"
#include "painting/model/constants.h"

namespace Tintwork {

namespace {

PlaylistController& Playlists(Pools& pools) {
  return *pools.storage.Get<AudioMixerComponent>().Instance->PlaylistController;
}

}  // namespace

void AudioMixerHolder::Describe(Type<AudioMixerHolder>& type) {
  type.Field("PlaylistController", &AudioMixerHolder::PlaylistController);
}

void AudioMixerHolder::OnCreate() { KeepAcrossLoads(GetNode()); }

void AudioInitializeSystem::Initialize() {
  // Both checks are needed: the component can outlast its holder, and then a new holder replaces
  // the empty reference.
  if (_pools.storage.Has<AudioMixerComponent>() && _pools.storage.Get<AudioMixerComponent>().Instance) return;
  _pools.storage.Replace<AudioMixerComponent>(Instantiate(*_pools.Config().AudioMixerHolderTemplate));
}

void StartMenuMusicSystem::Initialize() {
  if (Playlists(_pools).PlaylistName() != PlaylistNames::MainMenu)
    Playlists(_pools).StartPlaylist(PlaylistNames::MainMenu);
}

// Unlike the menu's system, this one starts its playlist whatever is playing.
void StartGameMusicSystem::Initialize() { Playlists(_pools).StartPlaylist(PlaylistNames::GameplayList); }

}  // namespace Tintwork
