// What a task can wait for: time, frames, a condition, a signal, and several tasks at once.
#pragma once

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/task.h"

namespace engine {

// Always waits at least until the next frame.
Task<> Seconds(float seconds);
Task<> Frames(int count);
inline Task<> NextFrame() { return Frames(1); }
// Ends after the next drawing of the screen.
Task<> EndOfFrame();
// Tests at once, and then every frame.
Task<> Until(std::function<bool()> condition);
// For `Start(*this, After(2, [this] { ... }))`.
Task<> After(float seconds, std::function<void()> action);

// Starts the tasks in order and ends with the last. An exception in one cancels the rest, and is passed on.
Task<> All(std::vector<Task<>> tasks);
// Ends with the first, cancels the rest, and gives the first one's index.
Task<size_t> Any(std::vector<Task<>> tasks);

// Goes on inside the signal's next raise, and gives its argument (a tuple when there are several).
template <class... Args>
class SignalAwaiter {
 public:
  explicit SignalAwaiter(Signal<Args...>& signal) : _signal(signal) {}

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    Job* job = waiting.promise().job;
    job->Suspend(waiting);
    _connection = _signal.Connect([this, job](Args... args) {
      _arguments.emplace(args...);
      _connection.Disconnect();
      job->Resume();
    });
  }
  decltype(auto) await_resume() {
    if constexpr (sizeof...(Args) == 1) {
      return static_cast<std::tuple_element_t<0, Arguments>>(std::get<0>(*_arguments));
    } else if constexpr (sizeof...(Args) > 1) {
      return Arguments(*_arguments);
    }
  }

 private:
  using Arguments = std::tuple<Args...>;

  Signal<Args...>& _signal;
  std::optional<Arguments> _arguments;
  Connection _connection;
};

template <class... Args>
SignalAwaiter<Args...> operator co_await(Signal<Args...>& signal) {
  return SignalAwaiter<Args...>(signal);
}

// Anything awaitable, as a task without a result. A signal is held by reference, everything else by value.
template <class Awaitable>
Task<> AsTask(Awaitable awaitable) {
  (void)co_await std::move(awaitable);
}
template <class... Args>
Task<> AsTask(Signal<Args...>& signal) {
  co_await signal;
}

namespace detail {

template <class... Awaitables>
std::vector<Task<>> TaskList(Awaitables&&... awaitables) {
  std::vector<Task<>> tasks;
  (tasks.push_back(AsTask(std::forward<Awaitables>(awaitables))), ...);
  return tasks;
}

}  // namespace detail

template <class... Awaitables>
  requires(sizeof...(Awaitables) > 1)
Task<> All(Awaitables&&... awaitables) {
  return All(detail::TaskList(std::forward<Awaitables>(awaitables)...));
}

template <class... Awaitables>
  requires(sizeof...(Awaitables) > 1)
Task<size_t> Any(Awaitables&&... awaitables) {
  return Any(detail::TaskList(std::forward<Awaitables>(awaitables)...));
}

}  // namespace engine
