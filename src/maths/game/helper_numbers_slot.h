// A helper's cart. Its cards stand in two columns, which close up when one is taken out; the wide card 10 lies on top.
#pragma once

#include <string>
#include <vector>

#include "maths/input/movable_number.h"

namespace Vyx::Arithmetic {

class NumberSlot : public Component {
 public:
  static void Describe(Type<NumberSlot>& type);

  int Order() const { return _columnOrder; }
  // Moves this place onto another, freeing itself and taking that one.
  void Replace(NumberSlot& slot);

  bool IsFree = true;

 private:
  int _columnOrder = 0;
};

class TenSlot : public NumberSlot {};

class HelperNumbersSlot : public Component {
 public:
  using Column = std::vector<Ref<NumberSlot>>;

  static void Describe(Type<HelperNumbersSlot>& type);

  const std::vector<Ref<MovableNumber>>& MovableNumbers() const { return _movableNumbers; }
  // Every place but those of the ten, lowest first.
  Column Slots() const;

  // Throws when the cart is full.
  void AddNumber(MovableNumber& card);
  void AddTen(MovableNumber& card);
  void CalculateTenColumnIndex();
  // Once the cart has been filled.
  void RefreshSlots();
  // A card has been taken out of this place.
  void ReleaseSlot(NumberSlot& slot);
  // Where a card that is taken back will go.
  Vec3 GetSlotPos(bool tenSlot) const;
  void DeleteNumber(MovableNumber& card) { std::erase(_movableNumbers, Ref(card)); }
  void SetDragable(bool dragable) const;

 protected:
  void OnEnable() override;

 private:
  NumberSlot& FirstFree() const;
  void Add(MovableNumber& card, NumberSlot& slot);
  void ReplaceNumbers(const Column& column, NumberSlot& slot);
  void ReCalculateTenCount();

  std::vector<Ref<MovableNumber>> _movableNumbers;
  Column _leftColumn;
  Column _rightColumn;
  std::vector<Ref<TenSlot>> _tenColumn;
  size_t _tenColumnIndex = 0;
  Column _leftColumnSorted;  // the places in use in this level, highest first
  Column _rightColumnSorted;
};

class NumberSoundLocalizer : public Component {
 public:
  static void Describe(Type<NumberSoundLocalizer>& type);

  std::string LocalizedKey;
};

}  // namespace Vyx::Arithmetic
