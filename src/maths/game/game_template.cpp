/*
 * Binds the level plan to its data fields and finds the block at which a difficulty starts.
 */
#include "maths/game/game_template.h"

#include <algorithm>

#include "engine/core/type.h"

namespace Vyx::Arithmetic {

void GameBlock::Describe(Type<GameBlock>& type) {
  type.Field("Name", &GameBlock::Name).Field("GamesCount", &GameBlock::GamesCount).Field("Levels", &GameBlock::Levels);
}

void GameTemplate::Describe(Type<GameTemplate>& type) {
  type.Field("_Blocks", &GameTemplate::_Blocks).Field("DifficultyBlocks", &GameTemplate::DifficultyBlocks);
}

// The first block with the name wins. With blocks A, B, C and the difficulty names A, C,
// difficulty 1 gives index 2. A difficulty outside the list throws as well, from at.
int GameTemplate::BlockOf(int difficulty) const {
  const std::string& name = DifficultyBlocks.at(difficulty);
  const auto block = std::ranges::find(_Blocks, name, &GameBlock::Name);
  if (block == _Blocks.end()) throw std::out_of_range("the level plan has no block " + name);
  return static_cast<int>(block - _Blocks.begin());
}

}  // namespace Vyx::Arithmetic
