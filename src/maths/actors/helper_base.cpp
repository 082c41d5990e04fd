/*
 * Walks a helper in and out, with praise between, by awaiting animator states and linear moves in
 * turn. ShowPlace and HidePlace must be set before the walks that read them.
 */
#include "maths/actors/helper_base.h"

#include "engine/core/type.h"
#include "maths/world/object_pool_manager.h"

namespace Vyx::Arithmetic {

void HelperBase::Describe(Type<HelperBase>& type) {
  type.Inject("ObjectPoolManager", &HelperBase::ObjectPoolManager)
      .Field("_showDuration", &HelperBase::_showDuration)
      .Field("_hideDuration", &HelperBase::_hideDuration);
}

Task<> HelperBase::Show() {
  Controller().Show();
  co_await MoveTo(ShowPlace->Position(), _showDuration);
  Controller().ToIdle();
}

Task<> HelperBase::Hide(float delay) {
  co_await Seconds(delay);
  Controller().Hide();
  co_await Entered(StateType::Hide);
  // Going back to the pool comes last, after the walk, so the helper is out of play only once it
  // has arrived.
  co_await MoveTo(HidePlace->Position(), _hideDuration);
  BackToPool();
}

Task<> HelperBase::Welldone(float delay) {
  co_await Seconds(delay);
  Controller().WellDone();
  co_await Entered(StateType::Idle);
}

Task<> HelperBase::WelldoneAndHide(float welldoneDelay, float hideDelay) {
  co_await Welldone(welldoneDelay);
  co_await Hide(hideDelay);
}

}  // namespace Vyx::Arithmetic
