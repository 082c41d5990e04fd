// Running a callback without letting its failure out, and callbacks that run once.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "foundation/generic/action_extensions.h"

namespace Vyx::Generic {

namespace Utils {

using OnFail = std::function<void(const std::exception&)>;

template <class T>
void Swap(T& a, T& b) {
  std::swap(a, b);
}

// A failure gives the result type's default.
template <class Function>
auto TryFunc(Function action, const OnFail& onFail = {}) -> decltype(action()) {
  try {
    return action();
  } catch (const std::exception& failure) {
    ActionExtensions::Dispatch(onFail, failure);
    return {};
  }
}

template <class Function>
bool Try(Function action, const OnFail& onFail = {}) {
  return TryFunc(
      [&] {
        action();
        return true;
      },
      onFail);
}

}  // namespace Utils

namespace Once {

// A wrapper that hands itself to `evtRemove` and then runs `action`. From the second call on it hands over nothing.
template <class... Args>
std::function<void(Args...)> Action(
    std::type_identity_t<std::function<void(const std::function<void(Args...)>&)>> evtRemove,
    std::function<void(Args...)> action) {
  struct Wrapper {
    void operator()(Args... args) const {
      const Wrapper self = *this;  // unsubscribing may free this one
      self.remove(std::exchange(*self.called, true) ? std::function<void(Args...)>() : self);
      self.run(args...);
    }

    std::function<void(const std::function<void(Args...)>&)> remove;
    std::function<void(Args...)> run;
    std::shared_ptr<bool> called;
  };
  return Wrapper{std::move(evtRemove), std::move(action), std::make_shared<bool>(false)};
}

}  // namespace Once

}  // namespace Vyx::Generic
