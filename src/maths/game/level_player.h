// Plays one built level, and stores the progress when it is won and when it is over.
#pragma once

#include "engine/core/task.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/game/game_data.h"

namespace Vyx::Arithmetic {

class ConcreteMinigamePlayer;
class LevelsPool;

class LevelPlayer : public SceneObject {
 public:
  static void Describe(Type<LevelPlayer>& type);

  Task<> Play(GameData data);
  void StopPlayer() const;

  Ref<Arithmetic::ConcreteMinigamePlayer> ConcreteMinigamePlayer;
  Ref<Arithmetic::LevelsPool> LevelsPool;

 private:
  Signal<> _finished;
};

}  // namespace Vyx::Arithmetic
