/*
 * Moves an animal through its visit as coroutines that pair animator flags with tweens. The public
 * Show, Jump and Hide calls wrap a private coroutine in a delay taken from the animal's place in
 * its group. Departures end in Leave, which runs to HidePosition and hands the node to the pool,
 * so HidePosition must be set before then.
 */
#include "maths/actors/animal.h"

#include <cmath>

#include "engine/core/type.h"
#include "maths/actors/random_delay_extension.h"
#include "maths/game/right_scale_slot.h"
#include "maths/world/object_pool_manager.h"

namespace Vyx::Arithmetic {

using RandomDelayExtension::RandomizeAnimalBehaviour;

void Animal::Describe(Type<Animal>& type) {
  type.Inject("ObjectPoolManager", &Animal::ObjectPoolManager)
      .Field("_showJumpDuration", &Animal::_showJumpDuration)
      .Field("_hideJumpDuration", &Animal::_hideJumpDuration)
      .Field("_endJump", &Animal::_endJump)
      .Field("_showRunDuration", &Animal::_showRunDuration)
      .Field("_hideRunDuration", &Animal::_hideRunDuration)
      .Field("_jumpHeight", &Animal::_jumpHeight);
}

void Animal::OnCreate() {
  Character::OnCreate();
  // Read once, before SetSortingOrder writes to the same place, so repeated visits do not add up.
  // With a base of 0, place 2 gets 0 - 2 + 9 = 7.
  _orderInLayer = MovableAnimal().SortingOrder();
}

void Animal::SwapScaleByX() const { GetNode().SetLocalScale(GetNode().LocalScale() * Vec3(-1, 1, 1)); }

Task<> Animal::ShowRun(Vec3 position, int count) { return RandomizeAnimalBehaviour(RunIn(position, count), count); }

Task<> Animal::ShowJump(Ref<RightScaleSlot> scaleSlot, Ref<Node> childSlot, int count) {
  // The landing's end is listened for from the start: one long frame could pass it together with the jump's.
  return RandomizeAnimalBehaviour(All(Entered(StateType::IdleNoShadow), JumpOn(scaleSlot, childSlot)), count);
}

Task<> Animal::JumpAndHide(Vec3 jumpTarget, int count) { return RandomizeAnimalBehaviour(JumpOff(jumpTarget), count); }

Task<> Animal::Hide(int count) { return RandomizeAnimalBehaviour(TurnAndLeave(), count); }

Task<> Animal::RunIn(Vec3 position, int count) {
  SetSortingOrder(count);
  Controller().Run();
  co_await MoveTo(position, _showRunDuration);
  Controller().Idle();
  MovableAnimal().OnArrived();
}

Task<> Animal::JumpOn(Ref<RightScaleSlot> scaleSlot, Ref<Node> childSlot) {
  Controller().Jump(true);
  // The slot's position is read once, at take-off; the animal becomes the slot's only after the
  // flight.
  co_await Jump(childSlot->Position(), _showJumpDuration);
  PlaceOn(GetNode(), *childSlot);
  scaleSlot->AddAnimal(*this);
  Controller().Idle();
  MovableAnimal().OnSlot = true;
  MovableAnimalExtension::RandomFlip(MovableAnimal());
}

Task<> Animal::JumpOff(Vec3 jumpTarget) {
  MovableAnimalExtension::Flip(MovableAnimal());
  Controller().Jump(false);
  // The node leaves its parent only once the jump animation has begun, so until then it still
  // moves with the pan.
  co_await Entered(StateType::Jump);
  GetNode().SetParent(nullptr);
  co_await All(Entered(StateType::EndJump), Jump(jumpTarget, _hideJumpDuration));
  RunAndDestroy();
}

Task<> Animal::Jump(Vec3 target, float seconds) {
  // EndJump is raised shortly before touchdown to give the landing animation time: with the
  // defaults, 1.5 - 0.2 = 1.3 seconds into a jump on, and 0.8 into a jump off.
  co_await All(TweenJump(GetNode(), target, _jumpHeight, 1, seconds),
               After(seconds - _endJump, [this] { Controller().EndJump(); }));
}

void Animal::RunAndDestroy() {
  Controller().Run();
  // Leave is started as a task of its own, so the caller does not wait for the run, and it begins
  // only when the running animation does.
  SubscribeOnStateEnter(StateType::Run, [this] { Start(*this, Leave()); });
}

Task<> Animal::TurnAndLeave() {
  MovableAnimal().AbandonWayBack();
  Controller().Hide();
  if (GetNode().LocalScale().x > 0) SwapScaleByX();  // one that was running back may face that way already
  co_await Leave();
}

Task<> Animal::Leave() {
  co_await MoveTo(HidePosition, _hideRunDuration);
  ObjectPoolManager->BackAnimal(GetNode());
}

Task<> Animal::Happy() {
  Controller().Happy();
  // Which idle follows depends on where the animal stands, so either one ends the wait.
  co_await Any(Entered(StateType::Idle), Entered(StateType::IdleNoShadow));
}

Task<> Animal::FallAndRun(Vec3 position) {
  const Vec3 from = GetNode().Position();
  const float aside = from.x - position.x;
  Controller().StopDrag();
  // Almost above its place, it drops straight there. A fall of 15 units takes 15 / 75 = 0.2
  // seconds.
  if (std::abs(aside) < 1) {
    co_await MoveTo(position, glm::distance(Vec2(from), Vec2(position)) / FALLSPEED);
    co_return;
  }
  // Otherwise it falls upright first, keeping its own x and z, then runs the rest. From x -10 to x
  // 5, aside is -15: it flips, runs for 15 / 15 = 1 second, and flips back.
  co_await MoveTo({from.x, position.y, from.z}, std::abs(from.y - position.y) / FALLSPEED);
  if (aside < 0) SwapScaleByX();
  Controller().Run();
  co_await Entered(StateType::Run);
  co_await MoveTo(position, std::abs(aside) / RUNSPEED);
  Controller().Idle();
  if (aside < 0) SwapScaleByX();
}

}  // namespace Vyx::Arithmetic
