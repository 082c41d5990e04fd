/*
 * Turns the wheel, makes a cabin for each hook, and moves each cabin to its hook on every update.
 * The swing is a separate rotation read from a looping curve, with a random phase and speed for
 * each cabin.
 */
#include "launcher/menu/ferris_wheel.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/type.h"

namespace Tovalinka {

void SpinTheWheel::Describe(Type<SpinTheWheel>& type) {
  type.Field("_TheWheel", &SpinTheWheel::_TheWheel).Field("_Speed", &SpinTheWheel::_Speed);
}

void SpinTheWheel::OnUpdate() {
  if (!_TheWheel) return;
  // The rotation is built up step by step, so it is normalized each time to keep rounding errors
  // from growing. At a _Speed of 90, an update of 0.02 seconds turns it by 1.8 degrees.
  _TheWheel->SetLocalRotation(glm::normalize(_TheWheel->LocalRotation() * FromEuler({0, 0, DeltaTime() * _Speed})));
}

void SpawnTheCabins::Describe(Type<SpawnTheCabins>& type) {
  type.Field("_GroupWithHooks", &SpawnTheCabins::_GroupWithHooks)
      .Field("CabinTemplate", &SpawnTheCabins::CabinTemplate);
}

void SpawnTheCabins::OnStart() {
  if (!_GroupWithHooks || !CabinTemplate) return;
  for (const auto& hook : _GroupWithHooks->Children()) {
    // The parent is this node and not the hook, so a cabin does not inherit the hook's rotation.
    const auto cabin = Instantiate(*CabinTemplate, hook->Position(), kNoRotation, &GetNode()).Get<HookTheCabin>();
    // A template without HookTheCabin ends the loop, since further copies would lack it too.
    if (!cabin) return;
    cabin->_HookTransform = hook;
  }
}

void HookTheCabin::Describe(Type<HookTheCabin>& type) { type.Field("_HookTransform", &HookTheCabin::_HookTransform); }

void HookTheCabin::OnUpdate() {
  if (_HookTransform) GetNode().SetPosition(_HookTransform->Position());
}

void ShakeTheCabin::Describe(Type<ShakeTheCabin>& type) {
  type.Field("_AnimateZRotation", &ShakeTheCabin::_AnimateZRotation)
      .Field("_Speed", &ShakeTheCabin::_Speed)
      .Field("_RandomnessScale", &ShakeTheCabin::_RandomnessScale);
}

void ShakeTheCabin::OnStart() {
  // With a _RandomnessScale of 0.5 the timer starts between -1.5 and 1.5, and the speed is
  // multiplied by 0 to 0.5. A scale of 0 holds the curve at its start.
  timer = RandomRange(-_RandomnessScale, _RandomnessScale) * 3;
  _Speed *= RandomRange(0.f, _RandomnessScale);
}

void ShakeTheCabin::OnUpdate() {
  timer += DeltaTime();
  const float period = _AnimateZRotation.Duration();
  // The timer may start below zero, and glm::mod still lands inside the curve: mod(-0.5, 2) is
  // 1.5. A curve without length is read at 0, which avoids dividing by zero.
  const float time = period > 0 ? glm::mod(timer * _Speed, period) : 0;
  GetNode().SetRotation(FromEuler({0, 0, _AnimateZRotation.Evaluate(time)}));
}

void ChangeFog::Describe(Type<ChangeFog>& type) { type.Field("_Color", &ChangeFog::_Color).Main("_Color"); }

}  // namespace Tovalinka
