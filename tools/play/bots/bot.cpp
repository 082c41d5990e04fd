/*
 * Finds the game that is running and passes the commands on to its bot. The bots are built anew at
 * each look, so nothing kept inside a bot object lasts from one command to the next.
 */
#include "play/bots/bot.h"

#include "play/bots/atlas_bot.h"
#include "play/bots/launcher_bot.h"
#include "play/bots/maths_bot.h"
#include "play/bots/painting_bot.h"
#include "play/bots/words_bot.h"

namespace play {
namespace {

// Null when no bot recognises its game, as callers must expect in the launcher. The first match in
// the list wins.
std::unique_ptr<Bot> RunningBot() {
  std::vector<std::unique_ptr<Bot>> bots;
  // One line for each game.
  bots.push_back(std::make_unique<PaintingBot>());
  bots.push_back(std::make_unique<MathsBot>());
  bots.push_back(std::make_unique<WordsBot>());
  bots.push_back(std::make_unique<AtlasBot>());
  for (auto& bot : bots) {
    if (bot->IsRunning()) return std::move(bot);
  }
  return nullptr;
}

std::unique_ptr<Bot> AwaitGame(Session& session, float seconds) {
  session.WaitUntil("a game to run", [] { return RunningBot() != nullptr; }, seconds);
  return RunningBot();
}

}  // namespace

bool IsGameName(const std::string& game) {
  return game == "Words" || game == "Math" || game == "Painting" || game == "WordsEng" || game == "Atlas";
}

void Open(Session& session, const std::string& game) {
  TapGameIcon(session, game);
  AwaitGame(session, Session::kPatience)->AwaitReady(session);
}

void Solve(Session& session, int rounds) { AwaitGame(session, 5)->Solve(session, rounds); }

void Leave(Session& session) {
  constexpr int kMostMoves = 120;
  // Between games there may be no bot to ask; such a pass only waits, for up to a second, and
  // still counts towards the limit.
  for (int moves = 0; !IsInLauncher(); ++moves) {
    if (moves == kMostMoves) throw Failure("the game does not let go");
    if (const auto bot = RunningBot()) bot->StepBack(session);
    session.TryWaitUntil(IsInLauncher, 1);
  }
}

}  // namespace play
