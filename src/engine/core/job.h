// The machinery under Task: a job is one started chain of coroutines. Game code includes task.h instead.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace engine {

struct PromiseBase {
  // Goes on with the awaiting coroutine, unless the job was cancelled from inside.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept;
    void await_resume() const noexcept {}

    PromiseBase& promise;
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {*this}; }
  void unhandled_exception() { error = std::current_exception(); }

  Job* job = nullptr;
  std::coroutine_handle<> continuation;
  std::exception_ptr error;
};

class Job : public std::enable_shared_from_this<Job> {
 public:
  // Takes over the coroutine. It runs from the first Resume on.
  static std::shared_ptr<Job> Make(std::coroutine_handle<> root, PromiseBase& promise, Object* owner);
  ~Job();

  // Records where the chain stopped. With `ready`, the scheduler resumes it in the first such phase where that holds.
  void Suspend(std::coroutine_handle<> leaf, std::function<bool()> ready = {}, Phase phase = Phase::Tasks);
  void Resume();
  void Poll(Phase phase);
  // From inside the job itself, this takes effect at its next co_await or co_return.
  void Cancel();

  bool IsCancelled() const { return _cancelled; }
  bool IsOver() const { return _cancelled || !_root; }
  Object* Owner() const { return _owner.Get(); }

  // When set, this is told of the job's completion and given its exception, which is otherwise logged.
  std::function<void(std::exception_ptr)> completed;

 private:
  void Release();

  std::coroutine_handle<> _root;
  std::coroutine_handle<> _leaf;
  PromiseBase* _promise = nullptr;
  Anchor _owner;
  std::function<bool()> _ready;
  Phase _phase = Phase::Tasks;
  bool _running = false;
  bool _cancelled = false;
};

}  // namespace engine
