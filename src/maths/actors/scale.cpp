/*
 * Tilts the scale and remembers both the position last reached and the one last asked for, so a
 * request can end at once when nothing has to move.
 */
#include "maths/actors/scale.h"

#include "engine/core/type.h"
#include "maths/game/right_scale_slot.h"

namespace Vyx::Arithmetic {

void Scale::Describe(Type<Scale>& type) { type.Inject("RightScaleSlot", &Scale::RightScaleSlot); }

void Scale::OnStart() {
  Entered(StateType::Idle).Connect(*this, [this] { _state = ScaleState::Idle; });
  Entered(StateType::Left).Connect(*this, [this] { _state = ScaleState::Left; });
  Entered(StateType::Right).Connect(*this, [this] { _state = ScaleState::Right; });
}

Task<> Scale::Tilt(ScaleState state) {
  // Both must match. If it stands left but has been sent right, _state is still Left while _target
  // is Right, so a new call for left goes through to the animator.
  if (_state == state && _target == state) co_return;
  _target = state;
  Controller().Tilt(state);
  co_await Entered(state == ScaleState::Idle   ? StateType::Idle
                   : state == ScaleState::Left ? StateType::Left
                                               : StateType::Right);
}

void Scale::Move() {
  Controller().Move();
  RightScaleSlot->DestroyLittleNumbers();
}

}  // namespace Vyx::Arithmetic
