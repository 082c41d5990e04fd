/*
 * Reads the servers' base address and the package identifier from the device's settings, and wraps
 * Fetch with limits on the body: 256 KiB for answers, 32 MiB for media.
 */
#include "promotion/common/servers.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "promotion/common/text.h"

namespace Promotion {

std::string ServerAddress(std::string_view key) {
  // All closing slashes go, so a path that starts with one can be appended.
  std::string address = EscapedAddress(CurrentDevice().Setting(key));
  while (address.ends_with('/')) address.pop_back();
  return address;
}

std::string PackageIdentifier() {
  const std::string id = CurrentDevice().Setting("store_id");
  return id.empty() ? "app.tovalinka" : id;
}

Task<WebResponse> GetAnswer(std::string address, std::string method) {
  return Fetch({.method = std::move(method), .address = std::move(address), .sizeLimit = 256 << 10});
}

Task<WebResponse> GetMedia(std::string address) {
  return Fetch({.address = std::move(address), .sizeLimit = 32 << 20});
}

// The complaint is taken by value because the coroutine still needs it after each wait.
Task<> WaitForNetwork(float seconds, std::string complaint) {
  while (!CurrentPlatform().IsNetworkReachable()) {
    if (!complaint.empty()) Log(LogLevel::Info, complaint);
    co_await Seconds(seconds);
  }
}

}  // namespace Promotion
