#include "engine/core/waits.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

// Suspends until the scheduler finds the condition true. What the condition throws comes out of the co_await.
struct Poll {
  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    waiting.promise().job->Suspend(waiting, [this] { return IsOver(); }, phase);
  }
  void await_resume() const {
    if (error) std::rethrow_exception(error);
  }

  bool IsOver() {
    try {
      return condition();
    } catch (...) {
      error = std::current_exception();
      return true;
    }
  }

  std::function<bool()> condition;
  Phase phase = Phase::Tasks;
  std::exception_ptr error;
};

// Runs tasks side by side, each as a job of its own, until `needed` of them have completed.
class Group {
 public:
  Group(std::vector<Task<>> tasks, size_t needed) : _tasks(std::move(tasks)), _needed(needed) {}

  bool await_ready() const { return _tasks.empty(); }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> waiting) {
    Job* parent = waiting.promise().job;
    parent->Suspend(waiting);
    for (size_t i = 0; i < _tasks.size() && _needed > 0 && !parent->IsCancelled(); ++i) {
      const auto job = std::move(_tasks[i]).IntoJob(parent->Owner());
      _members.emplace_back(TaskHandle(job));
      // While the members are still being started the parent is running, and its Resume does nothing.
      job->completed = [this, parent, i](const std::exception_ptr& error) {
        if (_needed == 0) return;
        _last = i;
        _error = error;
        _needed = error ? 0 : _needed - 1;
        if (_needed == 0) parent->Resume();
      };
      job->Resume();
    }
    return _needed > 0 || parent->IsCancelled();
  }
  size_t await_resume() {
    _members.clear();
    if (_error) std::rethrow_exception(_error);
    return _last;
  }

 private:
  std::vector<Task<>> _tasks;
  std::vector<ScopedTask> _members;
  size_t _needed;
  size_t _last = 0;
  std::exception_ptr _error;
};

}  // namespace

Task<> Seconds(float seconds) {
  constexpr double kSlack = 1e-4;  // sixty steps of a sixtieth make a second, whichever way the floats round
  const Clock& clock = Use<Clock>();
  const double end = clock.time + seconds - kSlack;
  const int64_t first = clock.frame;
  co_await Poll{[&] { return clock.frame > first && clock.time >= end; }};
}

Task<> Frames(int count) {
  const int64_t end = FrameCount() + count;
  if (count > 0) co_await Poll{[end] { return FrameCount() >= end; }};
}

Task<> EndOfFrame() {
  co_await Poll{[] { return true; }, Phase::Drawn};
}

Task<> Until(std::function<bool()> condition) {
  if (!condition()) co_await Poll{std::move(condition)};
}

Task<> After(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

Task<> All(std::vector<Task<>> tasks) {
  const size_t count = tasks.size();
  co_await Group(std::move(tasks), count);
}

Task<size_t> Any(std::vector<Task<>> tasks) { co_return co_await Group(std::move(tasks), 1); }

}  // namespace engine
