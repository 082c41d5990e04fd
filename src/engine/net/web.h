// Requests to servers. Certificates are verified; a failure is a response with an error, never an exception.
//
//   const WebResponse response = co_await Fetch({.address = server + "/banners"});
#pragma once

#include "engine/core/roster.h"
#include "engine/core/task.h"
#include "engine/net/transfer.h"

namespace engine {

class Web : public Service {
 public:
  void OnPhase(Phase phase) override;

  // Raised with the method and the address of every request.
  Signal<const std::string&, const std::string&> requested;

  // Under virtual time a frame first waits for the requests in flight, so that runs repeat. Turn this off to look at a
  // transfer half way.
  bool holdsVirtualTime = true;
  // A PEM file to trust in place of the system's authorities.
  std::filesystem::path trustedCertificates;

 private:
  friend class Transfer;

  Roster<Transfer> _transfers;
};

// Takes at least a frame. Cancelling the task aborts the request.
Task<WebResponse> Fetch(WebRequest request);
// Blocks the frame until the answer has come: give it a short timeout.
WebResponse FetchNow(WebRequest request);

bool IsNetworkReachable();

}  // namespace engine
