// Calling an event's handlers by priority: lower numbers first, and equal ones in the order they were subscribed.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Vyx::Generic {

struct DispatchPriorityAttribute {
  int Priority;
};

namespace DispatchPriorityExtensions {

inline constexpr int DefaultPriority = 0;

template <class Signature>
struct Handler {
  std::function<Signature> call;
  DispatchPriorityAttribute mark{DefaultPriority};
};

template <class Signature>
using Event = std::vector<Handler<Signature>>;

template <class Signature>
Event<Signature> InOrder(Event<Signature> event) {
  std::erase_if(event, [](const auto& handler) { return !handler.call; });
  std::ranges::stable_sort(event, {}, [](const auto& handler) { return handler.mark.Priority; });
  return event;
}

template <class... Args>
void PriorityDispatch(const Event<void(Args...)>& action, std::type_identity_t<Args>... args) {
  for (const auto& handler : InOrder(action)) handler.call(args...);
}

// Stops at the first handler that gives true.
template <class... Args>
bool PriorityDispatch(const Event<bool(Args...)>& func, std::type_identity_t<Args>... args) {
  return std::ranges::any_of(InOrder(func), [&](const auto& handler) { return handler.call(args...); });
}

}  // namespace DispatchPriorityExtensions

}  // namespace Vyx::Generic
