// One creature: carries a part about, gives it up to the child, and fetches parts from the floor or a wrong slot.
// It does one thing at a time: each errand begins by stopping the last.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/physics/collider.h"
#include "words/play_field/movable_object.h"

namespace Vyx::Puzzle {

class CreatureAnimationController;
class MovementController;

class CreatureController : public SceneObject, public IRestartable {
 public:
  static void Describe(Type<CreatureController>& type);

  // Where a carried part hangs.
  Node& Root() const { return *_letterRoot; }
  CreatureAnimationController& Animation() const { return *_animationController; }
  // The box around its eyes and mouth in the world, as they are drawn now.
  Rect Face() const;

  // Takes on TargetLetter. For two seconds from then, StartMove is ignored.
  void Init();
  void StartMove();
  void WaitAndMove() { Begin(Wander()); }
  void Stop();
  void Collision(const std::string& side);

  void SetLostPartTarget(MovableObject& part);
  void GetWrongPart(MovableObject& part);
  // Reaches for a part in the child's hand, but never takes it. The creature counts as free meanwhile.
  void TryGetLetter(MovableObject& part);
  void DoFinishMove();
  void TutorState();
  void MoveAfterTutor() { WaitAndMove(); }
  static void StopWordPartAnimation(const MovableObject& part) { part.StopWrongReaction(); }
  void OnRestart() override { Destroy(GetNode()); }

  Ref<Node> SpecialTarget;  // its own place
  bool Busy = false;        // on its way to a lost or wrong part
  Ref<MovableObject> AttachedMovableObject;
  Ref<MovableObject> TargetLetter;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  void Begin(Task<> errand);
  void Flag(std::string_view name, bool value = true) const;
  void Watch(MovableObject& part);
  void AttachMo(MovableObject& part);
  void DeAttachMovableObjectOnReject();
  void DeAttachedMovableObjectOnAccept();
  void MovableObjectOnTouchStayReset();

  Task<> StartBlock();
  Task<> TakeStartPart();
  Task<> TakeLostPart(Ref<MovableObject> part);
  Task<> TakeWrongPart(Ref<MovableObject> part);
  Task<> TakeBottom(Ref<MovableObject> part);
  Task<> StartGrub(Ref<MovableObject> part);
  Task<> GrubFloor(Ref<MovableObject> part);
  Task<> WaitForRoom();
  Task<> CarryOff();
  Task<> Wander();
  Task<> WaitRoutine();
  Task<> MoveAfterCollision(std::string side);
  Task<> Reach(Vec3 point);
  Task<> WalkOff();

  bool _startBlock = true;
  Ref<CreatureAnimationController> _animationController;
  Ref<Node> _letterRoot;
  Ref<MovementController> _movementController;
  bool _trackCollisions = false;
  bool _enableCollision = true;
  ScopedTask _errand;
  Connection _onReject;  // of the part that it holds or fetches
  Connection _onTouchStayReset;
};

// On a trigger at one side of a creature; its node's name says which.
class CollisionController : public Component, public TriggerHandler {
 public:
  static void Describe(Type<CollisionController>& type);

  void OnTriggerEnter(Collider& other) override;

 private:
  static constexpr auto _collisionTag = "Collision";

  Ref<CreatureController> _controller;
};

}  // namespace Vyx::Puzzle
