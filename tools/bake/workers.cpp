/*
 * Runs queued jobs on a fixed set of threads, with one mutex and one condition for both the
 * workers and those who wait.
 */
#include "bake/workers.h"

namespace bake {

Workers::Workers() {
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
    _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

void Workers::Start(std::function<void()> job) {
  const std::lock_guard lock(_mutex);
  _queue.push_back(std::move(job));
  ++_unfinished;
  _changed.notify_all();
}

void Workers::Wait() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _unfinished == 0; });
}

void Workers::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // On a stop request this still returns true while jobs are queued, so they are finished first.
  while (_changed.wait(lock, stop, [this] { return !_queue.empty(); })) {
    auto job = std::move(_queue.front());
    _queue.pop_front();
    lock.unlock();
    // The job and all it captured are destroyed here, outside the lock and before it counts as
    // done.
    std::exchange(job, nullptr)();
    lock.lock();
    // Counted down only after the job has run, so jobs it started are already counted and Wait
    // cannot return too early.
    if (--_unfinished == 0) _changed.notify_all();
  }
}

}  // namespace bake
