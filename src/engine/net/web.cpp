/*
 * Brings the listed transfers up to date in the Input phase. Both fetch functions wrap a transfer
 * of their own and move its response out.
 */
#include "engine/net/web.h"

#include "engine/core/runtime.h"
#include "engine/core/waits.h"

namespace engine {

void Web::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  const bool waits = holdsVirtualTime && CurrentPlatform().HasVirtualTime();
  _transfers.ForEach([&](Transfer& transfer) { waits ? transfer.Wait() : transfer.Poll(); });
}

Task<WebResponse> Fetch(WebRequest request) {
  // It lives in the coroutine's frame, so destroying the task's frame also aborts the request.
  Transfer transfer(std::move(request));
  co_await Until([&] { return transfer.IsDone(); });
  co_return std::move(transfer.Response());
}

WebResponse FetchNow(WebRequest request) {
  Transfer transfer(std::move(request));
  transfer.Wait();
  return std::move(transfer.Response());
}

bool IsNetworkReachable() { return CurrentPlatform().IsNetworkReachable(); }

}  // namespace engine
