// A counted animal: it runs or jumps in, cheers, leaves, and gives itself back to its pool. `count` is its place in a
// group that moves together.
#pragma once

#include "maths/actors/animation_controllers.h"
#include "maths/actors/character.h"
#include "maths/input/movable_animal.h"

namespace Vyx::Arithmetic {

class ObjectPoolManager;

class Animal : public Character<AnimalAnimationController> {
 public:
  static constexpr float FALLSPEED = 75;
  static constexpr float RUNSPEED = 15;

  static void Describe(Type<Animal>& type);

  Arithmetic::MovableAnimal& MovableAnimal() const { return Require<Arithmetic::MovableAnimal>(); }
  bool OnSlot() const { return MovableAnimal().OnSlot; }
  // Earlier animals stand in front of later ones.
  void SetSortingOrder(int index) const { MovableAnimal().SortingOrder() = _orderInLayer - index + 9; }
  void SetSkin(size_t index) const { Controller().SetSkin(index); }
  void SwapScaleByX() const;

  Task<> ShowRun(Vec3 position, int count);
  Task<> ShowJump(Ref<RightScaleSlot> scaleSlot, Ref<Node> childSlot, int count);
  // Ends at the landing; the animal then runs away by itself.
  Task<> JumpAndHide(Vec3 jumpTarget, int count);
  void RunAndDestroy();
  Task<> Hide(int count);
  Task<> Happy();
  Task<> FallAndRun(Vec3 position);

  Ref<Arithmetic::ObjectPoolManager> ObjectPoolManager;
  bool Run = false;  // it comes by the ground rather than by a jump onto the pan
  Vec3 HidePosition{0};

 protected:
  void OnCreate() override;

 private:
  Task<> RunIn(Vec3 position, int count);
  Task<> JumpOn(Ref<RightScaleSlot> scaleSlot, Ref<Node> childSlot);
  Task<> JumpOff(Vec3 jumpTarget);
  Task<> Jump(Vec3 target, float seconds);
  Task<> TurnAndLeave();
  Task<> Leave();

  int _orderInLayer = 0;
  float _showJumpDuration = 1.5f;
  float _hideJumpDuration = 1;
  float _endJump = 0.2f;
  float _showRunDuration = 3.5f;
  float _hideRunDuration = 3.5f;
  float _jumpHeight = 5;
};

}  // namespace Vyx::Arithmetic
