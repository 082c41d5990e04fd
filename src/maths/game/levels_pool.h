// Walks the level plan, remembers the child's place in it, and unlocks the difficulties on the way.
#pragma once

#include <optional>

#include "foundation/scene_di/scene_object.h"
#include "maths/game/game_template.h"

namespace Vyx::Arithmetic {

class GameModesPopup;

namespace DifficultyExtension {
bool IsDifficultyActive(int difficulty);
void ActivateDifficulty(int difficulty);
}  // namespace DifficultyExtension

class LevelsPool : public SceneObject {
 public:
  static constexpr const char* LEVEL_POINTER_KEY = "LevelPointer";
  static constexpr const char* BLOCK_POINTER_KEY = "BlockPointer";
  static constexpr const char* RANDOM_STATE_KEY = "RandomState";

  static void Describe(Type<LevelsPool>& type);

  // Nothing when a new difficulty has just been reached: the panel celebrates it, and then asks again.
  std::optional<LevelData> LoadNextLevel();
  // The place is stored when a level is won and when it ends, so a level that was left unsolved is played again.
  void SaveProgress() const;
  void SaveLevelState() const;
  void SelectDifficulty(int difficulty) { SetPointersWithBlock(_template->BlockOf(difficulty)); }
  void SetPointersWithBlock(int block);
  void ResetSaveRunTime();

  const GameTemplate& Template() const { return *_template; }

  Ref<Arithmetic::GameModesPopup> GameModesPopup;

 private:
  int BlockCount() const { return static_cast<int>(_template->_Blocks.size()); }
  void LoadLevelState();
  bool IsNewDifficulty() const;
  const Level& NextPlannedLevel();
  const Level& PickAtRandom(const GameBlock& block);
  void NextBlock();
  LevelData HandOut(const Level& level);

  std::shared_ptr<GameTemplate> _template;
  int _currentBlockPointer = 0;
  int _curentLevelPointer = 0;
  int _gamePlayCount = 0;
  bool _randomState = false;
  bool _firstLoad = true;
  std::string _levelId;
  const Level* _previousLevel = nullptr;
};

}  // namespace Vyx::Arithmetic
