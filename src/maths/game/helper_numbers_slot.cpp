/*
 * Keeps the cards of a cart packed from the bottom up in two columns, with the 10 above the taller
 * one. The IsFree flags say which places count as filled, while the nodes' children say where the
 * cards are; the two can differ while a card is out. CalculateTenColumnIndex has to follow the
 * plain cards and precede AddTen. Once RefreshSlots has run, ReleaseSlot closes the gap that a
 * removed card leaves.
 */
#include "maths/game/helper_numbers_slot.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type.h"

namespace Vyx::Arithmetic {

namespace {

using Column = HelperNumbersSlot::Column;

bool IsTaken(const Ref<NumberSlot>& slot) { return !slot->IsFree; }
int OrderOf(const Ref<NumberSlot>& slot) { return slot->Order(); }

Column TakenFromTop(Column column) {
  std::erase_if(column, std::not_fn(IsTaken));
  std::ranges::stable_sort(column, std::greater{}, OrderOf);
  return column;
}

void Seat(MovableNumber& card, NumberSlot& slot) {
  card.NumberSlot = slot;
  PlaceOn(card.GetNode(), slot.GetNode());
}

// A place may be marked as taken while its card is out.
void MoveCard(const NumberSlot& from, NumberSlot& to) {
  if (const auto card = from.GetNode().GetInChildren<MovableNumber>()) Seat(*card, to);
}

}  // namespace

void NumberSlot::Describe(Type<NumberSlot>& type) {
  type.Field("_columnOrder", &NumberSlot::_columnOrder).Main("_columnOrder");
}

void NumberSlot::Replace(NumberSlot& slot) {
  GetNode().SetPosition(slot.GetNode().Position());
  IsFree = true;
  slot.IsFree = false;
}

void HelperNumbersSlot::Describe(Type<HelperNumbersSlot>& type) {
  type.Field("_leftColumn", &HelperNumbersSlot::_leftColumn)
      .Field("_rightColumn", &HelperNumbersSlot::_rightColumn)
      .Field("_tenColumn", &HelperNumbersSlot::_tenColumn);
}

void HelperNumbersSlot::OnEnable() {
  _tenColumnIndex = 0;
  _leftColumnSorted = _leftColumn;
  _rightColumnSorted = _rightColumn;
  _movableNumbers.clear();
  for (const auto& slot : GetNode().GetAllInChildren<NumberSlot>(true)) slot->IsFree = true;
}

Column HelperNumbersSlot::Slots() const {
  Column slots = _leftColumn;
  slots.insert(slots.end(), _rightColumn.begin(), _rightColumn.end());
  // The sort is stable and the left column was put in first, so places of equal order come out
  // left before right, and FirstFree fills the cart row by row.
  std::ranges::stable_sort(slots, {}, OrderOf);
  return slots;
}

NumberSlot& HelperNumbersSlot::FirstFree() const {
  for (const auto& slot : Slots()) {
    if (slot->IsFree) return *slot;
  }
  throw std::runtime_error(Label() + " has no free place");
}

void HelperNumbersSlot::Add(MovableNumber& card, NumberSlot& slot) {
  _movableNumbers.emplace_back(card);
  card.HelperSlot = this;
  Seat(card, slot);
  slot.IsFree = false;
}

void HelperNumbersSlot::AddNumber(MovableNumber& card) {
  Add(card, FirstFree());
  ReCalculateTenCount();
}

void HelperNumbersSlot::AddTen(MovableNumber& card) { Add(card, *_tenColumn.at(_tenColumnIndex)); }

void HelperNumbersSlot::CalculateTenColumnIndex() {
  // The index is the height of the taller column: 3 cards on the left and 2 on the right put the
  // ten at index 3.
  _tenColumnIndex =
      std::max(std::ranges::count_if(_leftColumnSorted, IsTaken), std::ranges::count_if(_rightColumnSorted, IsTaken));
}

void HelperNumbersSlot::RefreshSlots() {
  _leftColumnSorted = TakenFromTop(_leftColumnSorted);
  _rightColumnSorted = TakenFromTop(_rightColumnSorted);
}

void HelperNumbersSlot::ReleaseSlot(NumberSlot& slot) {
  // The ten leaves no gap to close. Its place stays marked as taken, so ReCalculateTenCount goes
  // on moving that mark with the columns.
  if (dynamic_cast<TenSlot*>(&slot)) return;
  const bool left = std::ranges::find(_leftColumnSorted, Ref(slot)) != _leftColumnSorted.end();
  ReplaceNumbers(left ? _leftColumnSorted : _rightColumnSorted, slot);
}

void HelperNumbersSlot::ReplaceNumbers(const Column& column, NumberSlot& slot) {
  // The count of filled places must drop by exactly one. Marking the emptied place as taken and
  // then freeing the highest one in use does that, even when both are the same place.
  slot.IsFree = false;
  (*std::ranges::find_if(column, IsTaken))->IsFree = true;
  ReCalculateTenCount();
  // Works upward from the gap. With places 2, 1, 0 and the card of 0 gone, the card of 1 moves to
  // 0, then that of 2 to 1; the other direction would put two cards in one place.
  for (auto gap = std::ranges::find(column, Ref(slot)); gap != column.begin(); --gap) MoveCard(**std::prev(gap), **gap);
}

void HelperNumbersSlot::ReCalculateTenCount() {
  TenSlot& from = *_tenColumn.at(_tenColumnIndex);
  if (from.IsFree) return;
  CalculateTenColumnIndex();
  TenSlot& to = *_tenColumn.at(_tenColumnIndex);
  // Freed first, because both references may name the same place, which must end up taken.
  from.IsFree = true;
  to.IsFree = false;
  MoveCard(from, to);
}

Vec3 HelperNumbersSlot::GetSlotPos(bool tenSlot) const {
  return (tenSlot ? _tenColumn.at(_tenColumnIndex)->GetNode() : FirstFree().GetNode()).Position();
}

void HelperNumbersSlot::SetDragable(bool dragable) const {
  for (const auto& card : _movableNumbers) card->SetDragable(dragable);
}

void NumberSoundLocalizer::Describe(Type<NumberSoundLocalizer>& type) {
  type.Field("LocalizedKey", &NumberSoundLocalizer::LocalizedKey);
}

}  // namespace Vyx::Arithmetic
