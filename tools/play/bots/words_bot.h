// Plays both editions of the word puzzle. The tests use its single moves too.
#pragma once

#include "play/bots/bot.h"

namespace Vyx::Puzzle {
class MovableObject;
class WordPartAcceptor;
}  // namespace Vyx::Puzzle

namespace play {

class WordsBot : public Bot {
 public:
  using Part = Ref<Vyx::Puzzle::MovableObject>;
  using Slot = Ref<Vyx::Puzzle::WordPartAcceptor>;

  bool IsRunning() const override;
  void AwaitReady(Session& session) override;
  void Solve(Session& session, int rounds) override;

  // From wherever the game stands, until a part can be taken.
  static void EnterLevel(Session& session);
  // Waits until a touch would take that very part, and leaves the finger down on it.
  static void PickUp(Session& session, const Part& part);
  // Moves the finger so that the part is at this place of the world.
  static void CarryTo(Session& session, Vec3 place);
  static void Put(Session& session, const Part& part, const Slot& slot);
};

}  // namespace play
