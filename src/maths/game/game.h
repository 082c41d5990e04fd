// The endless level cycle: build a level, ride to its helper's house, play it.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/game/game_data.h"
#include "maths/world/back_ground_sync.h"

namespace Vyx::Arithmetic {

class FaderController;
class LevelBuilder;
class LevelPlayer;
class MovingBackGround;
class ObjectPoolManager;

class Game : public SceneObject {
 public:
  static void Describe(Type<Game>& type);

  void MoveNext() { Start(*this, Turn()); }
  // Ends the level at once, or drops the one that the world is riding to.
  void EndCurrentLevel();
  void Move();
  void Stop();
  // The opening ride again, without its fade-in.
  void InitLevel();
  static void ShowBanner();

  bool IsMoving() const { return _moving; }

  Ref<Arithmetic::MovingBackGround> MovingBackGround;
  Ref<Arithmetic::LevelBuilder> LevelBuilder;
  Ref<Arithmetic::LevelPlayer> LevelPlayer;
  Ref<Arithmetic::FaderController> FaderController;
  Ref<Arithmetic::ObjectPoolManager> ObjectPoolManager;
  Ref<Arithmetic::LeftScaleSlot> LeftScaleSlot;

 protected:
  void OnStart() override;

 private:
  Task<> Opening();
  Task<> Turn();
  void GiveBack(const GameData& data) const;

  std::vector<Ref<IBackGroundSync>> _movings;
  bool _moving = false;
  bool _skipLevel = false;
};

}  // namespace Vyx::Arithmetic
