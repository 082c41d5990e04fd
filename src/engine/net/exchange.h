// The talk with the server behind a Transfer: the part that runs on its thread and touches nothing of the engine.
#pragma once

#include <atomic>
#include <memory>

#include "engine/net/web_request.h"

namespace engine {

class UnfinishedFile;

class Exchange {
 public:
  Exchange(WebRequest request, std::filesystem::path trustedCertificates);
  ~Exchange();

  void Run();
  // From any thread.
  void Abort();
  void SetPaused(bool paused);
  // Once it is finished.
  WebResponse TakeResponse() { return std::move(_response); }

  std::atomic<int64_t> received = 0;
  std::atomic<int64_t> total = 0;
  std::atomic<bool> finished = false;

 private:
  struct Handles;

  void Configure();
  void Pump();
  void Receive(ByteView bytes);
  void ReceiveHeader(std::string_view line);

  const WebRequest _request;
  const std::filesystem::path _trustedCertificates;
  std::unique_ptr<Handles> _handles;
  std::unique_ptr<UnfinishedFile> _file;
  WebResponse _response;
  std::atomic<bool> _aborted = false;
  std::atomic<bool> _paused = false;
};

}  // namespace engine
