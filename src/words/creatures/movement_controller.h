// Walks one creature about the floor. Each walk starts at once; awaiting it waits for the arrival.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "foundation/scene_di/scene_object.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class CreatureAnimationController;
class CreatureController;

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

  Tween TakeLetterMove(Vec2 point) { return Walk(point, CreatureStartSpeed); }
  Tween FirstMove(Vec2 point) { return Walk(point, CreatureDefaultSpeed); }
  Tween MoveToTakeWrongPart(Vec2 point) { return Walk(point, CreatureDefaultSpeed); }
  Tween MoveToTakeLostPart(Vec2 point) { return Walk(point, CreatureDefaultSpeed); }
  Tween FinishMove(Vec2 point) { return Walk(point, CreatureDefaultSpeed); }
  void StopMove();

  // These three end as soon as the creature is near its target, and leave the tween running. A wander or a bounce
  // goes only where it keeps clear of the others (KeepsClear); with nowhere to go, the creature stays.
  Task<> TryGetMove(Vec2 point);
  Task<> Move();
  Task<> MoveAfterCollision(const std::string& side);

  Vec2 GetPossitionAfterCollision(const std::string& side) const;
  std::vector<Vec2> GetPositionsToMove() const;
  // A speed, in units a second.
  float GetDuration() const;
  bool CheckEnableToMove(Vec2 point) const;
  // Whether a walk to the point keeps the creature a body's width away from the stretch of floor that each other one
  // with a part (or about to pick one up) is crossing, or, where one is nearer than that already, leads away from
  // where that one is going. So the parts that they hold up never hide one another.
  bool KeepsClear(Vec2 point) const;
  // Whether it stands, or is about to walk, nearer to this one than a body's width.
  bool Crowds(const MovementController& other) const;

  float CreatureDefaultSpeed = 4;
  float CreatureStartSpeed = 6;

 protected:
  void OnCreate() override;

 private:
  static constexpr float _treshHold = 0.2f;

  static void SetBoundary(MovementSettings& settings);
  void SetMovingPositions(std::vector<Vec2>& points) const;
  Vec2 Position() const { return GetNode().Position(); }
  // From where it stands to where its walk ends.
  std::pair<float, float> Lane() const { return std::minmax(Position().x, _target.x); }
  float Width() const { return _body->Bounds().width; }
  Vec2 AnyClear(std::vector<Vec2> points) const;
  // Whether, standing there, it would be a body's width from every other one's walk.
  bool HasRoomAt(Vec2 point) const;
  // Whether the test holds for every other creature that counts, given the room that the two need between them.
  bool AllOthers(const std::function<bool(const CreatureController&, const MovementController&)>& counts,
                 const std::function<bool(const MovementController&, float)>& test) const;
  Tween Walk(Vec2 point, float speed);
  Task<> QuickStop(Vec2 point, float speed);

  bool _moveVertical = false;    // keeps to its horizontal line
  bool _moveGorizontal = false;  // keeps to its vertical line
  MovementSettings _movementSettings;
  Ref<CreatureAnimationController> _animator;
  std::vector<Vec2> _movingPosition;
  Ref<Collider> _tryGetLetterArea;
  Ref<Collider> _body;  // the room that it takes on the floor
  Vec2 _target{0};      // where the present walk ends; where it stands, when it stands
};

}  // namespace Vyx::Puzzle
