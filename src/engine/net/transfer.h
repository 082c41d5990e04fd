// One request, running on a thread of its own from construction on; also while the app is paused. Destroying it aborts.
// Use it where progress matters; `Fetch` (web.h) is the short way. What it reports changes only between frames.
#pragma once

#include <memory>
#include <thread>

#include "engine/core/object.h"
#include "engine/net/web_request.h"

namespace engine {

class Exchange;

class Transfer : public Object {
 public:
  explicit Transfer(WebRequest request);
  ~Transfer() override;

  bool IsDone() const { return _done; }
  // Empty until it is done.
  WebResponse& Response() { return _response; }
  const WebResponse& Response() const { return _response; }

  int64_t BytesReceived() const { return _received; }
  // 0 while unknown.
  int64_t TotalBytes() const { return _total; }
  // From 0 to 1.
  float Progress() const;

  // A paused transfer takes no more bytes, and does not time out.
  void SetPaused(bool paused);
  // Ends it at once, with an error.
  void Abort();
  // Blocks until it is done, unless it is paused.
  void Wait();

 private:
  friend class Web;

  void Poll();

  std::unique_ptr<Exchange> _exchange;
  std::thread _thread;
  WebResponse _response;
  int64_t _received = 0;
  int64_t _total = 0;
  bool _paused = false;
  bool _done = false;
};

}  // namespace engine
