// The level plan: blocks of levels, some of which open a difficulty.
#pragma once

#include <memory>

#include "maths/game/level.h"

namespace Vyx::Arithmetic {

class GameBlock : public Object {
 public:
  static void Describe(Type<GameBlock>& type);

  virtual Arithmetic::GameState GameState() const = 0;

  std::string Name;
  int GamesCount = 0;
  std::vector<std::unique_ptr<Level>> Levels;
};

// Its levels are played in order.
class Tutorial : public GameBlock {
  Arithmetic::GameState GameState() const override { return GameState::Tutorial; }
};

// GamesCount of its levels are played, drawn at random.
class Part : public GameBlock {
  Arithmetic::GameState GameState() const override { return GameState::Part; }
};

struct GameTemplate {
  static void Describe(Type<GameTemplate>& type);

  // The index of the block that opens a difficulty. Throws if the plan has no such block.
  int BlockOf(int difficulty) const;

  std::vector<std::unique_ptr<GameBlock>> _Blocks;
  std::vector<std::string> DifficultyBlocks;  // by name, one for each difficulty
};

}  // namespace Vyx::Arithmetic
