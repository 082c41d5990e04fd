// The dragging of a number card from its cart to the left pan.
#pragma once

#include "maths/actors/number.h"
#include "maths/input/movable_object.h"

namespace Vyx::Arithmetic {

class HelperNumbersSlot;
class LeftScaleSlot;
class NumberSlot;

class MovableNumber : public MovableObject {
 public:
  static constexpr int ORDERDRAGCHANGE = 9;
  static constexpr int ORDERONSLOTCHANGE = -2;

  static void Describe(Type<MovableNumber>& type);

  void OnBeginDrag() override;
  void OnEndDrag() override;
  void OnDrag(Vec2 position) override;
  void OnClick(bool fake) override;

  int Value() const { return Require<Number>().NumberVal(); }
  Node& HandPosition() const { return *_HandPosition; }
  bool OnSlot() const { return _onSlot; }
  void SetOnSlot(bool onSlot);
  // Clearing it in the middle of a drag puts the card back in its cart.
  void SetDragable(bool dragable);
  bool HasTenSlot() const;
  void PutBackOnSlot();

  Ref<Arithmetic::LeftScaleSlot> LeftScaleSlot;
  // The cart that it belongs in, and its last place there.
  Ref<HelperNumbersSlot> HelperSlot;
  Ref<Arithmetic::NumberSlot> NumberSlot;

 private:
  void SetInDrag(bool inDrag);

  Ref<Node> _HandPosition;
  bool _onSlot = false;
};

}  // namespace Vyx::Arithmetic
