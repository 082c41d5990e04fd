// Each game has a bot that plays it by touch. A bot reads the scene to decide, and never calls the game's code to act.
#pragma once

#include <memory>
#include <string>

#include "play/session.h"

namespace play {

class Bot {
 public:
  virtual ~Bot() = default;

  // Whether its game is the one on the screen.
  virtual bool IsRunning() const = 0;
  // After the icon's tap: returns when the game takes touches.
  virtual void AwaitReady(Session& session) = 0;
  // From wherever the game stands.
  virtual void Solve(Session& session, int rounds) = 0;
  // One move towards the launcher. It is made again and again, with a pause, for as long as the game runs.
  virtual void StepBack(Session& session) { session.Back(); }
};

// The commands `open`, `solve` and `leave`.
bool IsGameName(const std::string& game);
void Open(Session& session, const std::string& game);
void Solve(Session& session, int rounds);
void Leave(Session& session);

}  // namespace play
