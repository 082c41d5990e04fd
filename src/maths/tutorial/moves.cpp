/*
 * Builds the finders that tell the hand what to drag and where. Each finder keeps its references
 * and looks at the level anew when called, so one finder serves a whole level, whatever the child
 * has moved meanwhile. An empty result means that there is no move just now, and callers ask again
 * later.
 */
#include "maths/tutorial/moves.h"

#include <stdexcept>

#include "engine/scene/scenes.h"
#include "maths/actors/animal.h"
#include "maths/actors/helper_with_numbers.h"
#include "maths/game/equation.h"
#include "maths/game/left_scale_slot.h"
#include "maths/game/right_scale_slot.h"

namespace Vyx::Arithmetic {
namespace {

HandMove MoveOf(MovableNumber& card, const LeftScaleSlot& leftSlot) {
  return {card, card.HandPosition(), leftSlot.TutorPosition()};
}

// The cart's cards, or none while it is locked or one of them is in the child's hand.
std::vector<Ref<MovableNumber>> FreeCards(const HelperWithNumbers& helper) {
  const auto& cards = helper.HelperSlot().MovableNumbers();
  // One locked card rules out the whole cart. The search for a dragged card covers every
  // MovableNumber that FindAll gives, not only those still in the cart.
  if (!std::ranges::all_of(cards, &MovableNumber::Dragable) ||
      std::ranges::any_of(FindAll<MovableNumber>(), &MovableNumber::InDrag))
    return {};
  return cards;
}

}  // namespace

MoveFinder AnimalMoves(std::vector<Ref<Animal>> animals, Ref<RightScaleSlot> rightSlot) {
  return [animals = std::move(animals), rightSlot]() -> std::optional<HandMove> {
    for (const auto& animal : animals) {
      MovableAnimal& movable = animal->MovableAnimal();
      // The first free animal in list order is taken, so an animal that is locked or in the
      // child's hand is passed over.
      if (movable.Dragable() && !movable.InDrag())
        return HandMove{movable, movable.TutorialPosition(), rightSlot->TutotialPos()};
    }
    return std::nullopt;
  };
}

MoveFinder CardMoves(Ref<HelperWithNumbers> helper, Ref<RightScaleSlot> rightSlot, Ref<LeftScaleSlot> leftSlot) {
  return [=]() -> std::optional<HandMove> {
    for (const auto& card : FreeCards(*helper)) {
      if (card->Value() == rightSlot->Number()) return MoveOf(*card, *leftSlot);
    }
    return std::nullopt;
  };
}

MoveFinder EquationMoves(Ref<HelperWithNumbers> helper, Ref<RightScaleSlot> rightSlot, Ref<LeftScaleSlot> leftSlot,
                         bool sum) {
  return [=]() -> std::optional<HandMove> {
    const auto cards = FreeCards(*helper);
    // GetRightNumber throws when given no cards, so a locked cart has to be caught here.
    if (cards.empty()) return std::nullopt;
    return MoveOf(GetRightNumber(cards, *rightSlot, *leftSlot, sum), *leftSlot);
  };
}

MovableNumber& GetRightNumber(const std::vector<Ref<MovableNumber>>& cards, const RightScaleSlot& rightSlot,
                              const LeftScaleSlot& leftSlot, bool sum) {
  std::vector<int> values;
  values.reserve(cards.size());
  // Keeps the order of the cards, so an index found in values is also the card's index: looking
  // for 5 in 2, 5, 3 gives 1, and so cards[1].
  for (const auto& card : cards) values.push_back(card->Value());
  // A left number of 0 stands for no operand laid yet, and then the first one is searched for
  // instead.
  if (leftSlot.Number() != 0) {
    const auto second = std::ranges::find(values, SecondOperand(leftSlot.Number(), rightSlot.Number(), sum));
    if (second != values.end()) return *cards[second - values.begin()];
  } else if (const auto first = FindFirstOperand(values, rightSlot.Number(), sum)) {
    return *cards[*first];
  }
  throw std::runtime_error("Неправильная настройка левела суммирования");
}

}  // namespace Vyx::Arithmetic
