/*
 * Fades by setting an animator trigger and then waiting for the exit signal of the tagged state.
 * The start logo is switched through a task too, so callers can await either.
 */
#include "maths/ui/fader_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"

namespace Vyx::Arithmetic {

void Fader::SubscribeOnStateExit(FaderState stateType, std::function<void()> action) const {
  ExitOf(stateType).Connect(*this, std::move(action));
}

Signal<>& Fader::ExitOf(FaderState stateType) const { return TaggedState(Require<Animator>(), stateType).exited; }

Task<> SimpleWhiteFader::Fade(const char* trigger, FaderState state) const {
  Require<Animator>().SetTrigger(trigger);
  // The trigger has to lead into this state: the task ends when the animator leaves it, not when
  // it enters.
  co_await ExitOf(state);
}

void FaderController::Describe(Type<FaderController>& type) {
  type.Field("_whiteFader", &FaderController::_whiteFader).Field("_startPopup", &FaderController::_startPopup);
}

Task<> FaderController::SetLogoActive(bool active) const {
  _startPopup->SetActive(active);
  // Nothing is awaited here; co_return is what makes the body a coroutine.
  co_return;
}

}  // namespace Vyx::Arithmetic
