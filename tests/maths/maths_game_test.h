// The maths game in the whole app, opened at a chosen place of its plan.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>

#include "engine/core/assets.h"
#include "engine/core/type.h"
#include "engine/storage/settings_store.h"
#include "maths/game/game_template.h"
#include "maths/game/left_scale_slot.h"
#include "maths/game/levels_pool.h"
#include "maths/game/right_scale_slot.h"
#include "play/bots/maths_bot.h"
#include "play/script.h"

namespace Vyx::Arithmetic {

using play::MathsBot;
using testing::ElementsAre;

class MathsGameTest : public testing::Test {
 protected:
  // Indices into the shipped plan.
  enum Block {
    BringFew,
    BringToFive,
    PickFew,
    CountToFive,
    BringMany,
    PickMany = 6,
    FirstSums = 8,
    SumsToFive,
    FirstDifferences = 11,
    SmallDifferences,
    LastBlock
  };

  void Play(std::string_view script) { play::Play(*session, script); }

  // With every difficulty unlocked. Returns when the level waits for the child.
  void OpenAt(int block, int level = 0) {
    for (int difficulty = 1; difficulty <= 3; ++difficulty) DifficultyExtension::ActivateDifficulty(difficulty);
    Settings().SetInt("BlockPointer", block);
    Settings().SetInt("LevelPointer", level);
    Play("open Math");
  }

  // Puts every level of the shipped plan into its first block, in order, so that none is left to chance; gives them.
  static const std::vector<std::unique_ptr<Level>>& OrderEveryShippedLevel() {
    const auto plan = Load<GameTemplate>("levels/plan");
    auto& all = plan->_Blocks.front()->Levels;
    for (const auto& block : plan->_Blocks | std::views::drop(1))
      std::ranges::move(block->Levels, std::back_inserter(all));
    return all;
  }

  // The rest of every output line that starts so, from line number `since` on.
  std::vector<std::string> After(std::string_view start, size_t since = 0) const {
    std::vector<std::string> rests;
    for (const std::string& line : session->Lines() | std::views::drop(since)) {
      if (line.starts_with(start)) rests.push_back(line.substr(start.size()));
    }
    return rests;
  }
  std::vector<std::string> Started() const { return After("stat Math_NUM_LEVEL "); }
  std::vector<std::string> Completed() const { return After("stat Math_NUM_LEVEL_COMPLETED "); }

  // Runs until a new output line starts so.
  void Await(std::string_view start) {
    const size_t since = session->Lines().size();
    session->WaitUntil(start, [&] { return session->Printed(start, since); });
  }
  void AwaitLevelEnd() { Await("stat Math_NUM_LEVEL_COMPLETED"); }

  static const GameData& Current() { return MathsBot::CurrentPlayer()->Data(); }
  static MinigameStates State() { return MathsBot::CurrentPlayer()->MinigameState(); }
  static int Left() { return FindFirst<LeftScaleSlot>()->Number(); }
  static int Right() { return FindFirst<RightScaleSlot>()->Number(); }

  TemporaryFolder data;
  std::optional<play::Session> session{std::in_place, play::Options{.dataFolder = data.Path()}};
};

}  // namespace Vyx::Arithmetic
