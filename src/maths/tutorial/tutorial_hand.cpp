#include "maths/tutorial/tutorial_hand.h"

#include "engine/tween/tween.h"

namespace Vyx::Arithmetic {

void LetGoOf(MovableObject& object, bool fake) {
  object.FakeDrop = fake;
  object.OnEndDrag();
  object.FakeDrop = object.DragByTutor = false;
}

TutorialHand::TutorialHand(const Node& original) : _hand(Instantiate(original)) { HideHand(); }

Task<> TutorialHand::Carry(HandMove move, float speed, bool fake) {
  _held = move.object;
  _held->DragByTutor = true;
  ShowHand(*move.grip);
  _held->OnBeginDrag();
  co_await TweenMove(_held->GetNode(), move.target, speed).BySpeed().With(Ease::Linear);
  Release(fake);
}

void TutorialHand::Release(bool fake) {
  const auto object = std::exchange(_held, nullptr);
  if (!object) return;
  HideHand();
  LetGoOf(*object, fake);
}

void TutorialHand::ShowHand(Node& target) const {
  PlaceOn(*_hand, target);
  _hand->SetActive(true);
}

void TutorialHand::HideHand() const {
  _hand->SetParent(nullptr);
  _hand->SetActive(false);
}

}  // namespace Vyx::Arithmetic
