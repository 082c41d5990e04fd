#include "app/doorbell.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace app {
namespace {

struct Address {
  sockaddr_un bytes{.sun_family = AF_UNIX, .sun_path = {}};
  socklen_t size = 0;
};

// In the abstract namespace, which has no file to leave behind and no limit on the folder's length, since the name is
// a hash of the folder.
Address AddressOf(const std::filesystem::path& folder) {
  std::error_code ignored;
  const auto whole = std::filesystem::weakly_canonical(std::filesystem::absolute(folder), ignored);
  const std::string name = fmt::format("tovalinka/{:016x}", std::hash<std::string>()(whole.string()));
  Address address;
  std::memcpy(address.bytes.sun_path + 1, name.data(), name.size());
  address.size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

}  // namespace

Doorbell::Doorbell(const std::filesystem::path& folder, std::function<void()> answer) : _answer(std::move(answer)) {
  const Address address = AddressOf(folder);
  _socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (_socket < 0 || bind(_socket, reinterpret_cast<const sockaddr*>(&address.bytes), address.size) != 0 ||
      listen(_socket, 4) != 0) {
    engine::LogWarning("A second start will not bring this window forward: {}", std::strerror(errno));
    if (_socket >= 0) close(std::exchange(_socket, -1));
    return;
  }
  _listening = std::thread([this] { Listen(); });
}

Doorbell::~Doorbell() {
  if (_socket < 0) return;
  // Wakes the waiting accept, which then fails and ends the thread.
  shutdown(_socket, SHUT_RDWR);
  _listening.join();
  close(_socket);
}

void Doorbell::Listen() {
  for (int caller; (caller = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    close(caller);
    _answer();
  }
}

bool Doorbell::Ring(const std::filesystem::path& folder) {
  const Address address = AddressOf(folder);
  const int bell = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (bell < 0) return false;
  const bool heard = connect(bell, reinterpret_cast<const sockaddr*>(&address.bytes), address.size) == 0;
  close(bell);
  return heard;
}

}  // namespace app
