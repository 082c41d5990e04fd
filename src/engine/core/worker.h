// Slow work (encoding, decoding, disk) on another thread, so that no frame waits for it. The work touches nothing of
// the engine, and runs to its end even when the waiting task is cancelled. Virtual time does not outrun it.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/task.h"

namespace engine {

// What the work throws comes out of the co_await.
Task<> RunOnWorker(std::function<void()> work);

template <class Work, class Result = std::invoke_result_t<Work>>
Task<Result> ComputeOnWorker(Work work) {
  const auto result = std::make_shared<std::optional<Result>>();
  co_await RunOnWorker([result, work = std::move(work)] { result->emplace(work()); });
  co_return std::move(**result);
}

}  // namespace engine
