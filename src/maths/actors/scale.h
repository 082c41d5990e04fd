// The balance scale. It tilts on request, and rocks while the world rides.
#pragma once

#include "maths/actors/animation_controllers.h"
#include "maths/actors/character.h"
#include "maths/world/back_ground_sync.h"

namespace Vyx::Arithmetic {

class RightScaleSlot;

class Scale : public Character<ScaleAnimationController>, public IBackGroundSync {
 public:
  static void Describe(Type<Scale>& type);

  // Each ends when the scale stands that way, which may be at once.
  Task<> ToLeft() { return Tilt(ScaleState::Left); }
  Task<> ToRight() { return Tilt(ScaleState::Right); }
  Task<> ToBalance() { return Tilt(ScaleState::Idle); }
  ScaleState State() const { return _state; }

  void Move() override;
  void Stop() override { Controller().Stop(); }

  Ref<Arithmetic::RightScaleSlot> RightScaleSlot;

 protected:
  void OnStart() override;

 private:
  Task<> Tilt(ScaleState state);

  ScaleState _state = ScaleState::Idle;   // last reached
  ScaleState _target = ScaleState::Idle;  // last asked for
};

}  // namespace Vyx::Arithmetic
