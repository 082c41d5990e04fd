/*
 * Runs chains of coroutines. The Scheduler polls its jobs in two phases, and a job whose condition
 * holds resumes its leaf, the coroutine where the chain stopped. Completion, cancellation or the
 * owner's destruction ends a job, and Release then destroys the root coroutine.
 */
#include "engine/core/job.h"

#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// Keeps the unfinished jobs alive, and resumes those whose wait is over in the order they started.
class Scheduler : public Service {
 public:
  void OnPhase(Phase phase) override {
    if (phase != Phase::Tasks && phase != Phase::Drawn) return;
    // A resumed job may start others, which are appended and wait for a later pass. Indexing still
    // works when that reallocates the list.
    for (size_t i = 0, count = jobs.size(); i < count; ++i) jobs[i]->Poll(phase);
    std::erase_if(jobs, [](const auto& job) { return job->IsOver(); });
  }
  void OnShutdown() override {
    for (const auto& job : std::exchange(jobs, {})) job->Cancel();
  }

  std::vector<std::shared_ptr<Job>> jobs;
};

}  // namespace

std::coroutine_handle<> PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
  // The noop coroutine hands control back to Job::Resume, both at the end of the root and after a
  // cancellation.
  return promise.continuation && !promise.job->IsCancelled() ? promise.continuation : std::noop_coroutine();
}

std::shared_ptr<Job> Job::Make(std::coroutine_handle<> root, PromiseBase& promise, Object* owner) {
  auto job = std::make_shared<Job>();
  job->_root = job->_leaf = root;
  job->_promise = &promise;
  promise.job = job.get();
  if (owner) {
    job->_owner = owner->GetAnchor();
    // Dropping finished jobs here keeps the list of a long-lived owner from growing without end.
    std::erase_if(owner->_jobs, [](const auto& weak) { return weak.expired(); });
    owner->_jobs.push_back(job);
  }
  Use<Scheduler>().jobs.push_back(job);
  return job;
}

Job::~Job() { Release(); }

void Job::Suspend(std::coroutine_handle<> leaf, std::function<bool()> ready, Phase phase) {
  _leaf = leaf;
  _ready = std::move(ready);
  _phase = phase;
}

void Job::Resume() {
  if (IsOver() || _running) return;
  // The coroutine or `completed` may drop the last other reference while members are still in use
  // here.
  const auto keepAlive = shared_from_this();
  if (_owner.IsDestroyed()) return Cancel();
  // Cleared before resuming, since the coroutine may call Suspend and set its next condition.
  _ready = nullptr;
  _running = true;
  _leaf.resume();
  _running = false;
  if (!_cancelled && !_root.done()) return;

  // The promise lives in the coroutine frame that Release destroys, so the exception is taken out
  // first.
  const std::exception_ptr error = _promise->error;
  Release();
  // A cancelled job skips `completed`, but an exception it threw is still logged.
  if (completed && !_cancelled) {
    std::exchange(completed, {})(error);
  } else if (error) {
    LogEscaped(Owner(), error);
  }
}

void Job::Poll(Phase phase) {
  // Without a condition, a job waits for a direct call of Resume.
  if (IsOver() || !_ready || phase != _phase) return;
  if (_owner.IsDestroyed()) return Cancel();
  if (_ready()) Resume();
}

void Job::Cancel() {
  _cancelled = true;
  // A coroutine must not be destroyed while it runs; Resume releases it once it has stopped.
  if (!_running) Release();
}

void Job::Release() {
  _ready = nullptr;
  // Emptied before the destruction, so that a nested call finds nothing left to destroy.
  if (_root) std::exchange(_root, {}).destroy();
}

}  // namespace engine
