/*
 * Owns one player for each minigame and starts the one a level asks for. The constructor fills the
 * map once, so a player is reused by later levels, and the one started last is remembered for
 * StopCurrentPlayer.
 */
#include "maths/minigames/concrete_minigame_player.h"

#include "maths/minigames/animals_numbers_player.h"
#include "maths/minigames/animals_numbers_summation_subtraction_player.h"
#include "maths/minigames/numbers_animal_player.h"

namespace Vyx::Arithmetic {

ConcreteMinigamePlayer::ConcreteMinigamePlayer() {
  _games[MinigameType::NumberAnimals] = std::make_unique<NumbersAnimalPlayer>();
  _games[MinigameType::AnimalsNumbers] = std::make_unique<AnimalsNumbersPlayer>();
  // Summation and subtraction share a class but get separate objects, so neither sees the other's
  // state.
  _games[MinigameType::AnimalsNumbersSummation] = std::make_unique<AnimalsNumbersSummationSubtractionPlayer>();
  _games[MinigameType::AnimalsNumbersSubtraction] = std::make_unique<AnimalsNumbersSummationSubtractionPlayer>();
}

void ConcreteMinigamePlayer::Play(MinigameType minigame, const GameData& gameData, std::function<void()> finishCallBack,
                                  std::function<void()> wonCallBack) {
  // A minigame missing from the map makes at() throw, and _currentPlayer then keeps its old value.
  _currentPlayer = _games.at(minigame)->PlayGame(gameData, std::move(finishCallBack), std::move(wonCallBack));
}

void ConcreteMinigamePlayer::StopCurrentPlayer() const {
  // Before the first Play there is no player, and the call does nothing.
  if (_currentPlayer) _currentPlayer->StopGame();
}

}  // namespace Vyx::Arithmetic
