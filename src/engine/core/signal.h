// An event with ordered handlers. Handlers may connect, disconnect and even destroy the signal during a raise; one
// added during a raise does not see it. `co_await signal` (see waits.h) waits for the next raise.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct SlotState {
  Anchor owner;
  bool connected = true;

  bool IsLive() const { return connected && !owner.IsDestroyed(); }
};

// Disconnects its handler when it goes or is assigned over.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<SlotState> slot) : _slot(std::move(slot)) {}
  Connection(Connection&&) noexcept = default;
  Connection& operator=(Connection&& other) noexcept {
    Disconnect();
    _slot = std::move(other._slot);
    return *this;
  }
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (const auto slot = std::exchange(_slot, {}).lock()) slot->connected = false;
  }

 private:
  std::weak_ptr<SlotState> _slot;
};

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { Clear(); }

  Connection Connect(Handler handler) { return Connection(Add({}, std::move(handler))); }
  // Stays connected for as long as the owner lives.
  void Connect(const Object& owner, Handler handler) { Add(owner.GetAnchor(), std::move(handler)); }

  // Removes the handlers connected with this owner.
  void Disconnect(const Object& owner) {
    for (const auto& slot : _slots) slot->connected &= slot->owner.Get() != &owner;
  }
  void Clear() {
    for (const auto& slot : std::exchange(_slots, {})) slot->connected = false;
  }
  bool HasHandlers() const {
    for (const auto& slot : _slots) {
      if (slot->IsLive()) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    for (const auto& slot : std::vector(_slots)) {
      if (slot->IsLive()) slot->handler(args...);
    }
  }

 private:
  struct Slot : SlotState {
    Handler handler;
  };

  std::shared_ptr<Slot> Add(const Anchor& owner, Handler handler) {
    std::erase_if(_slots, [](const auto& slot) { return !slot->IsLive(); });
    return _slots.emplace_back(std::make_shared<Slot>(Slot{{owner}, std::move(handler)}));
  }

  std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace engine
