// The game's audio mixer, which outlives its scenes, and the systems that make it and choose its playlist.
#pragma once

#include "engine/audio/playlist_controller.h"
#include "painting/systems/pool_systems.h"

namespace Tintwork {

class AudioMixerHolder : public Component {
 public:
  static void Describe(Type<AudioMixerHolder>& type);

  Ref<engine::PlaylistController> PlaylistController;

 protected:
  void OnCreate() override;
};

// Makes the holder, unless one is alive.
class AudioInitializeSystem : public PoolsSystem {
 public:
  using PoolsSystem::PoolsSystem;
  void Initialize() override;
};

// Leaves the menu's music running when it already is.
class StartMenuMusicSystem : public PoolsSystem {
 public:
  using PoolsSystem::PoolsSystem;
  void Initialize() override;
};

class StartGameMusicSystem : public PoolsSystem {
 public:
  using PoolsSystem::PoolsSystem;
  void Initialize() override;
};

}  // namespace Tintwork
