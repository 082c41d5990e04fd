/*
 * Brings a card to the left pan or clears the old ones, in step with the helper's gestures. Helper
 * leaves the change to Magic, while HelperAnimatedTakePut moves the card nodes itself and updates
 * the slot when the gesture is over.
 */
#include "maths/actors/helper.h"

#include "engine/core/type.h"
#include "maths/actors/magic.h"
#include "maths/game/left_scale_slot.h"
#include "maths/world/object_pool_manager.h"

namespace Vyx::Arithmetic {

void Helper::Describe(Type<Helper>& type) {
  type.Base<HelperBase>()
      .Inject("Magic", &Helper::Magic)
      .Field("_magicAppearDelay", &Helper::_magicAppearDelay)
      .Field("_magicDisappearDelay", &Helper::_magicDisappearDelay);
}

// The slot goes unused, as Magic holds its own. The delay, 0.3 seconds by default, counts from the
// start of the gesture.
Task<> Helper::Take(Ref<LeftScaleSlot>) {
  Controller().Take();
  co_await Entered(StateType::Take);
  co_await Magic->Disappear(_magicDisappearDelay);
}

Task<> Helper::Put(Ref<LeftScaleSlot>, Ref<Number> number) {
  Controller().Put();
  co_await Entered(StateType::Put);
  co_await Magic->Appear(number, _magicAppearDelay);
}

void Helper::BackToPool() { ObjectPoolManager->BackHelper(GetNode()); }

void HelperAnimatedTakePut::Describe(Type<HelperAnimatedTakePut>& type) {
  type.Base<Helper>()
      .Field("_hideBone", &HelperAnimatedTakePut::_hideBone)
      .Field("_putBones", &HelperAnimatedTakePut::_putBones);
}

Task<> HelperAnimatedTakePut::Take(Ref<LeftScaleSlot> leftScaleSlot) {
  for (const auto& card : leftScaleSlot->Numbers) {
    // Hung on the bone before the gesture starts, the cards are carried off by it. They stay in
    // the slot's list until the animation has ended.
    if (card->IsActiveSelf()) card->SetParent(_hideBone.Get());
  }
  Controller().Take();
  co_await Exited(StateType::Take);
  leftScaleSlot->RemoveNumbers();
}

Task<> HelperAnimatedTakePut::Put(Ref<LeftScaleSlot> leftScaleSlot, Ref<Number> number) {
  Controller().Put();
  co_await Exited(StateType::Put);
  Node& card = number->GetNode();
  // Clears the rotation the card has on arrival, so it does not stand tilted on the pan.
  card.SetRotation(kNoRotation);
  PlaceOn(card, leftScaleSlot->GetNode());
  // Listing the card here is what lets the next Take find it and carry it away.
  leftScaleSlot->Numbers.emplace_back(card);
  leftScaleSlot->RevealNumber(*number);
}

}  // namespace Vyx::Arithmetic
