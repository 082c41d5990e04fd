// A flow that takes time, written as a coroutine. It starts when awaited or started on an owner, and is cancelled,
// running its destructors, when that owner goes. waits.h has the things to wait for.
//
// Parameters are copied into the coroutine, but what a reference, a string_view or a lambda's capture points to is not:
// take parameters by value, and hand a lambda to Start uncalled.
#pragma once

#include <concepts>
#include <optional>

#include "engine/core/job.h"

namespace engine {

template <class T>
struct TaskResult : PromiseBase {
  void return_value(T result) { value = std::move(result); }
  std::optional<T> value;
};

template <>
struct TaskResult<void> : PromiseBase {
  void return_void() const {}
};

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : TaskResult<T> {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Task() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) {
    Job* job = _handle.promise().job = parent.promise().job;
    _handle.promise().continuation = parent;
    if (job->IsCancelled()) return std::noop_coroutine();
    return _handle;
  }
  T await_resume() {
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*_handle.promise().value);
  }

  std::shared_ptr<Job> IntoJob(Object* owner) && {
    const Handle handle = std::exchange(_handle, {});
    return Job::Make(handle, handle.promise(), owner);
  }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Task(Handle handle) : _handle(handle) {}

  Handle _handle;
};

// Names a started task. Dropping it leaves the task running.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Job> job) : _job(std::move(job)) {}

  void Cancel() const;
  bool IsRunning() const;
  // Ends once the task has completed or was cancelled.
  Task<> Ended() const;

 private:
  std::weak_ptr<Job> _job;
};

// Cancels its task when it goes or is assigned another: `_timer = Start(*this, CountDown());`.
class ScopedTask {
 public:
  ScopedTask() = default;
  ScopedTask(TaskHandle task) : _task(std::move(task)) {}
  ScopedTask(ScopedTask&& other) noexcept : _task(std::exchange(other._task, {})) {}
  ScopedTask& operator=(ScopedTask&& other) noexcept {
    std::exchange(_task, std::exchange(other._task, {})).Cancel();
    return *this;
  }
  ~ScopedTask() { Cancel(); }

  void Cancel() const { _task.Cancel(); }
  bool IsRunning() const { return _task.IsRunning(); }

 private:
  TaskHandle _task;
};

// Runs the task up to its first wait, at once. It goes on while the owner's node is inactive. What it throws is logged.
TaskHandle Start(Object& owner, Task<> task);
// The same for a coroutine lambda, which is kept alive with its captures.
TaskHandle Start(Object& owner, std::function<Task<>()> flow);

// The owner for flows that must outlive every scene.
Object& AppLifetime();

}  // namespace engine
