/*
 * Chooses the next level and keeps the child's place in the plan. LoadNextLevel restores the
 * stored place on first use, then hands out a level from the current block, or a random one once
 * the last block is done. The pointers move on as a planned level is handed out, before it is
 * played, and SaveLevelState stores them later.
 */
#include "maths/game/levels_pool.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/storage/settings_store.h"
#include "foundation/generic/enumerable_extensions.h"
#include "launcher/shell/stat_sender.h"
#include "maths/ui/game_modes_popup.h"

namespace Vyx::Arithmetic {
namespace {

using Generic::EnumerableExtensions::RandomElement;

constexpr int kRandomStateDifficulty = 3;
constexpr const char* DIFFICULTY_KEY = "Difficulty";
constexpr const char* DIFFICULTY_ACTIVE = "true";

std::string KeyOf(int difficulty) { return DIFFICULTY_KEY + std::to_string(difficulty); }

}  // namespace

bool DifficultyExtension::IsDifficultyActive(int difficulty) {
  return Settings().GetString(KeyOf(difficulty)) == DIFFICULTY_ACTIVE;
}

void DifficultyExtension::ActivateDifficulty(int difficulty) {
  Settings().SetString(KeyOf(difficulty), DIFFICULTY_ACTIVE);
}

void LevelsPool::Describe(Type<LevelsPool>& type) {
  type.Inject("GameModesPopup", &LevelsPool::GameModesPopup).Field("_template", &LevelsPool::_template);
}

std::optional<LevelData> LevelsPool::LoadNextLevel() {
  if (std::exchange(_firstLoad, false)) LoadLevelState();
  if (_randomState) {
    GameModesPopup->SetDifficulty(kRandomStateDifficulty);
    const auto blocks = _template->_Blocks | std::views::transform([](const auto& block) { return block.get(); });
    // The block is drawn first and the level within it second, so a level's chance depends on the
    // size of its block.
    return HandOut(PickAtRandom(*RandomElement(blocks)));
  }
  // Reaching a new difficulty moves no pointer but marks it active, so the next call passes this
  // test and hands out a level.
  if (IsNewDifficulty()) return std::nullopt;
  const Level& level = NextPlannedLevel();
  LogInfo("Starting level {}", level.Name);
  return HandOut(level);
}

void LevelsPool::SaveProgress() const {
  Tovalinka::StatSender::SendEvent("Math_NUM_LEVEL_COMPLETED " + _levelId);
  SaveLevelState();
}

void LevelsPool::SetPointersWithBlock(int block) {
  // This must come first, since it also sets the block pointer to zero.
  ResetSaveRunTime();
  _currentBlockPointer = block;
  _firstLoad = false;
  SaveLevelState();
}

void LevelsPool::ResetSaveRunTime() {
  _currentBlockPointer = _curentLevelPointer = _gamePlayCount = 0;
  _randomState = false;
}

void LevelsPool::LoadLevelState() {
  _curentLevelPointer = Settings().GetInt(LEVEL_POINTER_KEY);
  _currentBlockPointer = Settings().GetInt(BLOCK_POINTER_KEY);
  _randomState = Settings().GetString(RANDOM_STATE_KEY) == "true";
  if (_randomState) return;  // which needs no pointers

  // The plan may have changed since they were stored.
  const int block = std::clamp(_currentBlockPointer, 0, BlockCount() - 1);
  // A stored block 7 in a plan of 5 blocks becomes block 4, and the level restarts at 0 because
  // its pointer belonged to another block.
  const bool fits = block == _currentBlockPointer && _curentLevelPointer >= 0 &&
                    _curentLevelPointer < std::ssize(_template->_Blocks[block]->Levels);
  _currentBlockPointer = block;
  if (!fits) _curentLevelPointer = 0;
}

void LevelsPool::SaveLevelState() const {
  Settings().SetInt(LEVEL_POINTER_KEY, _curentLevelPointer);
  Settings().SetInt(BLOCK_POINTER_KEY, _currentBlockPointer);
  Settings().SetString(RANDOM_STATE_KEY, _randomState ? "true" : "false");
}

// The loop keeps the last difficulty whose block has been reached, and it counts as new only on
// that very block. If difficulties 1 and 2 begin at blocks 10 and 20, block 10 is new until
// activated, while block 12 gives difficulty 1 with nothing new.
bool LevelsPool::IsNewDifficulty() const {
  int difficulty = 0;
  for (int i = 1; i < std::ssize(_template->DifficultyBlocks); ++i) {
    if (_template->BlockOf(i) <= _currentBlockPointer) difficulty = i;
  }
  const bool isNew = difficulty > 0 && _template->BlockOf(difficulty) == _currentBlockPointer &&
                     !DifficultyExtension::IsDifficultyActive(difficulty);
  if (isNew) DifficultyExtension::ActivateDifficulty(difficulty);
  GameModesPopup->SetDifficulty(difficulty);
  if (isNew) GameModesPopup->ActivateNewStarOrPostpone();
  return isNew;
}

const Level& LevelsPool::NextPlannedLevel() {
  const GameBlock& block = *_template->_Blocks.at(_currentBlockPointer);
  if (block.GameState() == GameState::Part) {
    // With a GamesCount of 3, the third call moves the pointer to the next block and yet draws
    // from this one, to which the reference still points.
    if (++_gamePlayCount >= block.GamesCount) NextBlock();
    return PickAtRandom(block);
  }
  const Level& level = *block.Levels.at(_curentLevelPointer);
  if (++_curentLevelPointer == std::ssize(block.Levels)) NextBlock();
  return level;
}

// Leaves out the level it picked last, so that one is repeated only when the block has no other.
const Level& LevelsPool::PickAtRandom(const GameBlock& block) {
  std::vector<const Level*> others;
  for (const auto& level : block.Levels) {
    if (level.get() != _previousLevel) others.push_back(level.get());
  }
  _previousLevel = others.empty() ? block.Levels.at(0).get() : RandomElement(others);
  return *_previousLevel;
}

void LevelsPool::NextBlock() {
  _curentLevelPointer = _gamePlayCount = 0;
  // In a plan of 5 blocks, leaving the block at index 4 makes the pointer 5 and starts random
  // play.
  _randomState = ++_currentBlockPointer == BlockCount();
}

LevelData LevelsPool::HandOut(const Level& level) {
  // SaveProgress reports this name when the level ends.
  _levelId = level.Name;
  Tovalinka::StatSender::SendEvent("Math_NUM_LEVEL " + _levelId);
  return level.LevelData();
}

}  // namespace Vyx::Arithmetic
