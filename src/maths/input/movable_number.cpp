/*
 * Moves a number card between its cart and the left pan. Beginning a drag takes the card out of
 * whichever holds it, and ending one hands it to the pan or back to the cart. `_onSlot` remembers
 * the side it came from.
 */
#include "maths/input/movable_number.h"

#include "engine/core/type.h"
#include "launcher/shell/stat_sender.h"
#include "maths/audio/sound.h"
#include "maths/game/helper_numbers_slot.h"
#include "maths/game/left_scale_slot.h"

namespace Vyx::Arithmetic {

namespace {

void Report(const char* what, int value) {
  Tovalinka::StatSender::SendEvent(fmt::format("Math_Num_{} {}", what, value));
}

}  // namespace

void MovableNumber::Describe(Type<MovableNumber>& type) {
  type.Field("_HandPosition", &MovableNumber::_HandPosition).Inject("LeftScaleSlot", &MovableNumber::LeftScaleSlot);
}

// Drag and pan shift the order by separate amounts, applied only on a change, so they undo in any
// sequence. Example: a card at 5 in the cart is at 14 in a drag and 3 on the pan; taken from there
// it goes to 12, then 14.
void MovableNumber::SetInDrag(bool inDrag) {
  if (std::exchange(_inDrag, inDrag) != inDrag) SortingOrder() += inDrag ? ORDERDRAGCHANGE : -ORDERDRAGCHANGE;
}

void MovableNumber::SetOnSlot(bool onSlot) {
  if (std::exchange(_onSlot, onSlot) != onSlot) SortingOrder() += onSlot ? ORDERONSLOTCHANGE : -ORDERONSLOTCHANGE;
}

void MovableNumber::SetDragable(bool dragable) {
  _dragable = dragable;
  // The drag ends here as if missed, so the finger's later release finds `_inDrag` false and does
  // nothing.
  if (dragable || !_inDrag) return;
  SetInDrag(false);
  PutBackOnSlot();
}

void MovableNumber::OnClick(bool fake) {
  if (!fake) SoundExtensions::PlayNumberSound(Value());
}

void MovableNumber::OnBeginDrag() {
  if (!_dragable) return;
  SetInDrag(true);
  GetNode().SetParent(nullptr);
  // Reported before SetOnSlot clears the flag that tells where the card came from.
  Report(_onSlot ? "get_from_scale" : "get_from_cart", Value());
  if (_onSlot) {
    SetOnSlot(false);
    LeftScaleSlot->Take(*this);
  } else {
    HelperSlot->DeleteNumber(*this);
    HelperSlot->ReleaseSlot(*NumberSlot);
  }
}

void MovableNumber::OnDrag(Vec2 position) {
  if (_inDrag) FollowFinger(position, Vec3(0));
}

void MovableNumber::OnEndDrag() {
  if (!_inDrag) return;
  SetInDrag(false);
  if (!IsEnteredScaleSlot(LeftScaleSlot->GetNode())) {
    Report("put_to_cart", Value());
    return PutBackOnSlot();
  }
  SetOnSlot(true);
  LeftScaleSlot->Drop(*this);
  SoundExtensions::Play(Sound::NumberPut);
  Report("put_to_scale", Value());
}

bool MovableNumber::HasTenSlot() const { return static_cast<bool>(NumberSlot.As<TenSlot>()); }

void MovableNumber::PutBackOnSlot() {
  if (HasTenSlot()) return HelperSlot->AddTen(*this);
  HelperSlot->AddNumber(*this);
}

}  // namespace Vyx::Arithmetic
