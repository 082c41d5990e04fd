// Hands each level to the player of its minigame.
#pragma once

#include <map>
#include <memory>

#include "maths/minigames/abstract_minigame_player.h"

namespace Vyx::Arithmetic {

class ConcreteMinigamePlayer : public Object {
 public:
  ConcreteMinigamePlayer();

  void Play(MinigameType minigame, const GameData& gameData, std::function<void()> finishCallBack,
            std::function<void()> wonCallBack = {});
  void StopCurrentPlayer() const;

  // Of the level played last; empty before the first.
  Ref<AbstractMinigamePlayer> CurrentPlayer() const { return _currentPlayer; }

 private:
  std::map<MinigameType, std::unique_ptr<AbstractMinigamePlayer>> _games;
  Ref<AbstractMinigamePlayer> _currentPlayer;
};

}  // namespace Vyx::Arithmetic
