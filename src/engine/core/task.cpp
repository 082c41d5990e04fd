/*
 * Starts coroutines as jobs bound to an owner, and lets weak handles cancel or watch them.
 */
#include "engine/core/task.h"

#include "engine/core/waits.h"

namespace engine {
namespace {

class Lifetime : public Service {};

// The parameter lives in this coroutine's frame, so the lambda and its captures last as long as
// the flow that it returned.
Task<> Run(std::function<Task<>()> flow) { co_await flow(); }

}  // namespace

void TaskHandle::Cancel() const {
  if (const auto job = _job.lock()) job->Cancel();
}

bool TaskHandle::IsRunning() const {
  const auto job = _job.lock();
  return job && !job->IsOver();
}

Task<> TaskHandle::Ended() const {
  return Until([task = *this] { return !task.IsRunning(); });
}

TaskHandle Start(Object& owner, Task<> task) {
  const auto job = std::move(task).IntoJob(&owner);
  job->Resume();
  return TaskHandle(job);
}

TaskHandle Start(Object& owner, std::function<Task<>()> flow) { return Start(owner, Run(std::move(flow))); }

Object& AppLifetime() { return Use<Lifetime>(); }

}  // namespace engine
