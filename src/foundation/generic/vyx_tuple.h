// Pair and triple records with named members.
#pragma once

#include <utility>

namespace Vyx::Generic::VyxTuple {

// Plain aggregates whose members start out value-initialized, with New overloads that build them
// by moving in two or three values.
template <class A, class B>
struct Pair {
  A First{};
  B Second{};
};

template <class A, class B, class C>
struct Triple {
  A First{};
  B Second{};
  C Third{};
};

// Deduction is by value, so New("a", 1) holds a const char* and an int.
template <class A, class B>
Pair<A, B> New(A item1, B item2) {
  return {std::move(item1), std::move(item2)};
}

template <class A, class B, class C>
Triple<A, B, C> New(A item1, B item2, C item3) {
  return {std::move(item1), std::move(item2), std::move(item3)};
}

}  // namespace Vyx::Generic::VyxTuple
