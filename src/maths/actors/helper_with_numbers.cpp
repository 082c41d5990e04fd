/*
 * Plays the gestures of a helper with a cart and moves card nodes along with them. Each coroutine
 * ends at a tagged state or when the card lands, so callers can await them in sequence.
 */
#include "maths/actors/helper_with_numbers.h"

#include "engine/core/type.h"
#include "maths/world/object_pool_manager.h"

namespace Vyx::Arithmetic {

void HelperWithNumbers::Describe(Type<HelperWithNumbers>& type) {
  type.Base<HelperBase>()
      .Field("_hideBone", &HelperWithNumbers::_hideBone)
      .Field("_takeHeight", &HelperWithNumbers::_takeHeight);
}

Task<> HelperWithNumbers::Take(Ref<Node> number, Vec3 target) {
  Controller().Take();
  co_await Entered(StateType::Take);
  co_await TweenJump(*number, target, _takeHeight, 1, 0.3f);
}

// The list is taken by value, so it outlives the wait even if the caller's own changes. The cards
// join the bone only when the throw begins.
Task<> HelperWithNumbers::Throw(std::vector<Ref<Node>> numbers) {
  Controller().Throw();
  co_await Entered(StateType::Throw);
  for (const auto& card : numbers) card->SetParent(_hideBone.Get());
  co_await Exited(StateType::Throw);
}

Task<> HelperWithNumbers::Put() {
  Controller().Put();
  co_await Exited(StateType::Put);
}

Task<> HelperWithNumbers::Wrong() {
  Controller().Wrong();
  co_await Entered(StateType::Idle);
}

void HelperWithNumbers::BackToPool() { ObjectPoolManager->BackHelperWithNumber(GetNode()); }

}  // namespace Vyx::Arithmetic
