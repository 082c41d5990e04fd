#include "foundation/generic/int_extensions.h"

#include "foundation/generic/errors.h"

namespace Vyx::Generic::IntExtensions {

void Times(int value, const std::function<void()>& action) {
  if (!action) throw ArgumentNullError("action");
  for (int i = 0; i < value; ++i) action();
}

void Times(int value, const std::function<void(int)>& action) {
  if (!action) throw ArgumentNullError("action");
  for (int i = 0; i < value; ++i) action(i);
}

void To(int from, int to, const std::function<void(int)>& action) {
  if (!action) throw ArgumentNullError("action");
  for (const int i : EnumerateTo(from, to)) action(i);
}

Sequence<int> EnumerateTo(int from, int to) {
  return Sequence<int>([from, to]() -> Enumerator<int> {
    for (int i = from; i != to; i += to > from ? 1 : -1) co_yield i;
    co_yield to;
  });
}

}  // namespace Vyx::Generic::IntExtensions
