#include "app/doorbell.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace app {
namespace {

constexpr auto kBell = ".bell";
constexpr char kHeard = '!';

struct Address {
  sockaddr_un bytes{.sun_family = AF_UNIX, .sun_path = {}};
  socklen_t size = sizeof bytes;
};

// A socket in the folder itself: every path to the folder finds it, and only those who may write there can put one
// there. It is named through the open folder, so that however long the folder's path is, the name fits.
Address AddressIn(int folder) {
  Address address;
  fmt::format_to_n(address.bytes.sun_path, sizeof address.bytes.sun_path - 1, "/proc/self/fd/{}/{}", folder, kBell);
  return address;
}

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (_descriptor >= 0) close(_descriptor);
  }
  operator int() const { return _descriptor; }  // NOLINT(google-explicit-constructor): a descriptor to the calls

 private:
  int _descriptor;
};

// The folder's permissions may let others in; the peer's user may not lie.
bool IsOfThisUser(int caller) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(caller, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

int OpenFolder(const std::filesystem::path& folder) { return open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC); }

}  // namespace

Doorbell::Doorbell(const std::filesystem::path& folder, std::function<void()> answer, Clock::duration merged)
    : _folder(OpenFolder(folder)), _answer(std::move(answer)), _merged(merged) {
  const Address address = AddressIn(_folder);
  if (_folder >= 0) unlinkat(_folder, kBell, 0);
  _socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (_folder < 0 || _socket < 0 || bind(_socket, reinterpret_cast<const sockaddr*>(&address.bytes), address.size) ||
      listen(_socket, SOMAXCONN) != 0) {
    engine::LogWarning("A second start will not bring this window forward: {}", std::strerror(errno));
    if (_socket >= 0) close(std::exchange(_socket, -1));
    return;
  }
  _listening = std::thread([this] { Listen(); });
}

Doorbell::~Doorbell() {
  if (_socket >= 0) {
    // Wakes the waiting accept, which then fails and ends the thread.
    shutdown(_socket, SHUT_RDWR);
    _listening.join();
    close(_socket);
    // Through the folder that was opened: should it have been replaced, the bell there is another program's.
    unlinkat(_folder, kBell, 0);
  }
  if (_folder >= 0) close(_folder);
}

void Doorbell::Listen() {
  for (;;) {
    const Descriptor caller(accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC));
    if (caller < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
    if (caller < 0) return;
    if (!IsOfThisUser(caller)) continue;
    const auto now = Clock::now();
    if (!_rung || now - *_rung >= _merged) _answer();
    _rung = now;
    send(caller, &kHeard, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  }
}

bool Doorbell::Ring(const std::filesystem::path& folder) {
  const auto deadline = Clock::now() + kPatience;
  const auto left = [&] {
    return static_cast<int>(
        std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
  };
  const Descriptor opened(OpenFolder(folder));
  const Descriptor bell(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (opened < 0 || bell < 0) return false;
  const Address address = AddressIn(opened);
  // A bell whose queue is full turns the caller away at once, rather than keep it waiting; so the caller tries again.
  while (connect(bell, reinterpret_cast<const sockaddr*>(&address.bytes), address.size) != 0) {
    if ((errno != EAGAIN && errno != EINTR) || left() == 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  pollfd answer{.fd = bell, .events = POLLIN, .revents = 0};
  int ready = 0;
  while ((ready = poll(&answer, 1, left())) < 0 && errno == EINTR) {
  }
  char heard = 0;
  return ready == 1 && recv(bell, &heard, 1, 0) == 1 && heard == kHeard;
}

}  // namespace app
