// Plays the maths game. The tests use its single moves too.
#pragma once

#include "maths/minigames/abstract_minigame_player.h"
#include "play/bots/bot.h"

namespace play {

class MathsBot : public Bot {
 public:
  using Player = Vyx::Arithmetic::AbstractMinigamePlayer;

  bool IsRunning() const override;
  void AwaitReady(Session& session) override { AwaitLevel(session); }
  void Solve(Session& session, int rounds) override;

  // Of the level played last; empty before the first.
  static Ref<Player> CurrentPlayer();
  // Closes whatever popup is open, and returns when a level waits for the child.
  static Player& AwaitLevel(Session& session);
  // Each waits until such an object can be taken, and drags it onto its pan.
  static void PutAnimal(Session& session);
  static void PutCard(Session& session, int value);
};

}  // namespace play
