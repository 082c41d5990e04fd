// Walks one creature about the floor. Each walk starts at once; awaiting it waits for the arrival.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "foundation/scene_di/scene_object.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class CreatureAnimationController;

struct MovementSettings {
  static void Describe(Type<MovementSettings>& type);

  float maxX = 0, minX = 0, maxY = 0, minY = 0;  // taken from the scene's "Boundary"
  float minSpeed = 1;
  float maxSpeed = 1;
  int movingPositionsCount = 100;
  int minMovingDistance = 3;
};

class MovementController : public SceneObject {
 public:
  static void Describe(Type<MovementController>& type);

  Tween TakeLetterMove(Vec2 point) const { return Walk(point, CreatureStartSpeed); }
  Tween FirstMove(Vec2 point) const { return Walk(point, CreatureDefaultSpeed); }
  Tween MoveToTakeWrongPart(Vec2 point) const { return Walk(point, CreatureDefaultSpeed); }
  Tween MoveToTakeLostPart(Vec2 point) const { return Walk(point, CreatureDefaultSpeed); }
  Tween FinishMove(Vec2 point) const { return Walk(point, CreatureDefaultSpeed); }
  void StopMove() const { KillTweens(GetNode()); }

  // These three end as soon as the creature is near its target, and leave the tween running.
  Task<> TryGetMove(Vec2 point) const;
  Task<> Move() const;
  Task<> MoveAfterCollision(const std::string& side) const;

  Vec2 GetPossitionAfterCollision(const std::string& side) const;
  std::vector<Vec2> GetPositionsToMove() const;
  // A speed, in units a second.
  float GetDuration() const;
  bool CheckEnableToMove(Vec2 point) const;

  float CreatureDefaultSpeed = 4;
  float CreatureStartSpeed = 6;

 protected:
  void OnCreate() override;

 private:
  static constexpr float _treshHold = 0.2f;

  static void SetBoundary(MovementSettings& settings);
  void SetMovingPositions(std::vector<Vec2>& points) const;
  Vec2 Position() const { return GetNode().Position(); }
  Tween Walk(Vec2 point, float speed) const;
  Task<> QuickStop(Vec2 point, float speed) const;

  bool _moveVertical = false;    // keeps to its horizontal line
  bool _moveGorizontal = false;  // keeps to its vertical line
  MovementSettings _movementSettings;
  Ref<CreatureAnimationController> _animator;
  std::vector<Vec2> _movingPosition;
  Ref<Collider> _tryGetLetterArea;
};

}  // namespace Vyx::Puzzle
