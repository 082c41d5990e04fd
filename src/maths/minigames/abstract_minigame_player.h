// What the minigames share: the course of a level, the weighing, the finish, and stopping on request.
#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "maths/game/game_data.h"

namespace Vyx::Arithmetic {

enum class MinigameStates { Showing, Playing, Hiding, Stopped };

class AbstractMinigamePlayer : public Object {
 public:
  // The finish runs exactly once: after the win, or after a stop. The win's runs as soon as the pans balance, before
  // the celebration, which the child may not wait for.
  AbstractMinigamePlayer& PlayGame(const GameData& data, std::function<void()> finishCallBack,
                                   std::function<void()> wonCallBack = {});
  virtual void PlayTutorial(MathTutorialController& tutorialController) = 0;
  // A level that is still being shown stops when it is ready; one that is won runs to its end.
  void StopGame();

  MinigameStates MinigameState() const { return _state; }
  const GameData& Data() const { return _level; }

 protected:
  static constexpr const char* KEYWIN = "Win";
  static constexpr const char* KEYLOSE = "Lose";
  static constexpr const char* KEYPLUS = "Plus";
  static constexpr const char* KEYMINUS = "Minus";
  static constexpr const char* KEYEQUALS = "Equals";

  // Clears the previous level off the scale and brings this one in.
  virtual Task<> Introduce() = 0;
  // Answers a drop on either pan. A newer drop, or a stop, cancels it.
  virtual Task<> OnCheckWeight() = 0;
  virtual Task<> FinishGame() = 0;

  // Tilts the scale to match the pans.
  Task<> CheckWeight() const;
  // Stops the tutorial when they are.
  bool IsBalancedWeight() const;
  void Win();

  // Those that do not run jump onto the pan.
  Task<> ShowAnimals() const;
  Task<> HideAnimalsOnScale() const;
  Task<> HideUnwantedAnimals() const;
  Task<> MakeAnimalsHappy() const;
  Task<> FinishEffects(float delay) const;
  // The key's localized text names the sound.
  static Task<> PlaySound(std::string key, float delay = 0);
  // Runs for as long as the scene does, which a player outlives.
  TaskHandle Run(Task<> task) const;

  GameData _level;

 private:
  Task<> ShowLevel();
  void OnMinigameInitiated();
  void OnDrop();
  void HideEverythingAndEndLevel();
  Task<> HideEverything() const;
  Task<> EndAfter(Task<> ending) const;
  void LockEverything() const;

  std::function<void()> _finishCallBack;
  std::function<void()> _wonCallBack;
  MinigameStates _state = MinigameStates::Stopped;
  bool _stopOnInitiated = false;
  ScopedTask _check;
};

}  // namespace Vyx::Arithmetic
