// Plays the animal atlas. A round is one animal: its quizzes, its gallery, and one photo of the safari.
// The tests use its single moves too.
#pragma once

#include "play/bots/bot.h"

namespace play {

class AtlasBot : public Bot {
 public:
  bool IsRunning() const override;
  void AwaitReady(Session& session) override;
  void Solve(Session& session, int rounds) override;
  void StepBack(Session& session) override;

  // Drags the map until the animal is in view, taps it, and waits until it is caught.
  static void Visit(Session& session, std::string_view animal);
  // In the safari: drags the viewfinder onto the wanted animal.
  static void Aim(Session& session);
  // Until no activity runs, no animal is caught, and the map takes touches.
  static void AwaitMap(Session& session);
};

}  // namespace play
