// Callbacks that may be empty.
#pragma once

#include <functional>

namespace Vyx::Generic::ActionExtensions {

// Both must be present by the time the result is called.
inline std::function<void()> CombineWith(std::function<void()> action, std::function<void()> actionToComposeWith) {
  return [first = std::move(action), second = std::move(actionToComposeWith)] {
    first();
    second();
  };
}

template <class... Parameters, class... Args>
void Dispatch(const std::function<void(Parameters...)>& evt, Args&&... args) {
  if (evt) evt(std::forward<Args>(args)...);
}

}  // namespace Vyx::Generic::ActionExtensions
