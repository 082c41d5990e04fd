// Counted loops. An empty action throws ArgumentNullError before anything runs.
#pragma once

#include <algorithm>
#include <functional>

#include "foundation/generic/sequence.h"

namespace Vyx::Generic::IntExtensions {

void Times(int value, const std::function<void()>& action);
void Times(int value, const std::function<void(int)>& action);

// Both ends are included; it counts down when `to` is the smaller.
void To(int from, int to, const std::function<void(int)>& action);
Sequence<int> EnumerateTo(int from, int to);

inline int PositiveOrZero(int value) { return std::max(value, 0); }

}  // namespace Vyx::Generic::IntExtensions
