#include "maths/game/level_player.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "maths/game/levels_pool.h"
#include "maths/minigames/concrete_minigame_player.h"

namespace Vyx::Arithmetic {

void LevelPlayer::Describe(Type<LevelPlayer>& type) {
  type.Inject("ConcreteMinigamePlayer", &LevelPlayer::ConcreteMinigamePlayer)
      .Inject("LevelsPool", &LevelPlayer::LevelsPool);
}

Task<> LevelPlayer::Play(GameData data) {
  // A won level is kept at once: a child who leaves while the animals cheer has solved it.
  ConcreteMinigamePlayer->Play(
      data.Minigame, data, [this] { _finished.Raise(); }, [this] { LevelsPool->SaveLevelState(); });
  co_await _finished;
  LevelsPool->SaveProgress();
  LogInfo("миниигра закончена {}", EnumName(data.Minigame));
}

void LevelPlayer::StopPlayer() const { ConcreteMinigamePlayer->StopCurrentPlayer(); }

}  // namespace Vyx::Arithmetic
