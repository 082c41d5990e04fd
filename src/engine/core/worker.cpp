/*
 * Starts each piece of work on its own std::async thread, while the waiting task polls the shared
 * future once a frame.
 */
#include "engine/core/worker.h"

#include <future>
#include <vector>

#include "engine/core/virtual_waits.h"
#include "engine/core/waits.h"

namespace engine {
namespace {

using Future = std::shared_future<void>;

bool IsReady(const Future& future) { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

class Workers : public Service {
 public:
  void OnPhase(Phase phase) override {
    if (phase != Phase::Input) return;
    WaitIfTimeIsVirtual([this] { Join(); });
    std::erase_if(running, IsReady);
  }
  void OnSuspend() override { Join(); }
  void OnShutdown() override { Join(); }

  // Destroying the last copy of a std::async future waits for its work. The copy held here keeps a
  // cancelled RunOnWorker from blocking that way.
  std::vector<Future> running;

 private:
  void Join() const {
    for (const Future& future : running) future.wait();
  }
};

}  // namespace

Task<> RunOnWorker(std::function<void()> work) {
  const Future future = Use<Workers>().running.emplace_back(std::async(std::launch::async, std::move(work)));
  co_await NextFrame();  // however quick the work, so that runs repeat
  co_await Until([&] { return IsReady(future); });
  future.get();
}

}  // namespace engine
