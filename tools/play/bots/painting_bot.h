// Plays the painting game. It needs to know no story: it paints wherever there are dots, and taps where the hand
// points.
#pragma once

#include "play/bots/bot.h"

namespace play {

class PaintingBot : public Bot {
 public:
  bool IsRunning() const override;
  void AwaitReady(Session& session) override;
  // The stories in the menu's order, and then free painting. Whichever is already open is the first round.
  void Solve(Session& session, int rounds) override;
};

// The pieces of a round, for tests that stop part of the way.
namespace painting {

void OpenStory(Session& session, int level);
// Waits for a step to begin, covers its dots in two colours, and presses the finish button.
void PaintStep(Session& session);
// Paints and taps until the condition holds.
void PlayUntil(Session& session, const std::function<bool()>& condition);
// In the menu, with no loading screen or comics over it.
bool IsMenuIdle();

// Where the dots of the active step are, on the screen.
std::vector<Vec2> Dots();

void OpenFreePainting(Session& session);
// Until free painting takes touches.
void AwaitSheet(Session& session);
// A point of its sheet on the screen, given in fractions from the bottom left.
Vec2 OnSheet(Vec2 fraction);
// A rainbow, and below it the strip's first stamp if there is one.
void PaintFreely(Session& session);

}  // namespace painting
}  // namespace play
