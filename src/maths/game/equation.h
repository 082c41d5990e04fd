// Finding the two cards of a sum or a difference.
#pragma once

#include <optional>
#include <span>

namespace Vyx::Arithmetic {

// What must be added to `first`, or taken from it, to give `result`.
inline int SecondOperand(int first, int result, bool sum) { return sum ? result - first : first - result; }

// The index of the first card that another one completes.
inline std::optional<size_t> FindFirstOperand(std::span<const int> cards, int result, bool sum) {
  for (size_t i = 0; i < cards.size(); ++i) {
    for (size_t j = 0; j < cards.size(); ++j) {
      if (i != j && cards[j] == SecondOperand(cards[i], result, sum)) return i;
    }
  }
  return std::nullopt;
}

}  // namespace Vyx::Arithmetic
