// A thread for each core, working through one queue of jobs.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

namespace bake {

class Workers {
 public:
  Workers();

  // A job may start more jobs, and must not throw.
  void Start(std::function<void()> job);
  // Returns once no job is left.
  void Wait();

 private:
  void Work(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::deque<std::function<void()>> _queue;
  int _unfinished = 0;
  std::vector<std::jthread> _threads;
};

}  // namespace bake
