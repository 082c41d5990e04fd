/*
 * Owns an Exchange and the thread it runs on. Poll copies the progress over, and once the exchange
 * has finished it joins the thread, takes the response and drops the exchange.
 */
#include "engine/net/transfer.h"

#include <algorithm>

#include "engine/net/exchange.h"
#include "engine/net/web.h"

namespace engine {

Transfer::Transfer(WebRequest request) {
  Web& web = Use<Web>();
  if (!request.address.empty()) web.requested.Raise(request.method, request.address);
  _exchange = std::make_unique<Exchange>(std::move(request), web.trustedCertificates);
  _thread = std::thread([exchange = _exchange.get()] { exchange->Run(); });
  web._transfers.Add(*this);
}

Transfer::~Transfer() { Abort(); }

float Transfer::Progress() const {
  if (_done && _response.Succeeded()) return 1;
  return _total > 0 ? std::min(1.f, static_cast<float>(_received) / static_cast<float>(_total)) : 0;
}

void Transfer::SetPaused(bool paused) {
  _paused = paused;
  if (_exchange) _exchange->SetPaused(paused);
}

void Transfer::Abort() {
  if (_done) return;
  _exchange->Abort();
  // Otherwise Wait would return at once for a paused transfer and leave the thread unjoined.
  _paused = false;
  Wait();
}

void Transfer::Wait() {
  if (_done || _paused) return;
  _thread.join();
  Poll();
}

void Transfer::Poll() {
  if (_done) return;
  // Read before the counts, so that once it is true they are final.
  _done = _exchange->finished;
  _received = _exchange->received;
  _total = _exchange->total;
  if (!_done) return;
  // Wait has already joined the thread when it calls this.
  if (_thread.joinable()) _thread.join();
  _response = std::exchange(_exchange, nullptr)->TakeResponse();
}

}  // namespace engine
