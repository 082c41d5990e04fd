// A logical lock that is held for as long as any of its owners holds it. It does not keep them alive.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "foundation/generic/errors.h"

namespace Vyx::Generic {

class MultiLock {
 public:
  using Key = engine::Ref<engine::Object>;

  // Owners that are gone still count, until the next Cleanup, Lock or Unlock.
  bool IsLocked() const { return !_keys.empty(); }
  explicit operator bool() const { return IsLocked(); }
  bool IsLockedBy(const Key& key) const { return key && std::ranges::find(_keys, key) != _keys.end(); }
  void Cleanup() { std::erase(_keys, nullptr); }

  // These give whether the call changed IsLocked, and throw ArgumentNullError for an empty key.
  bool Lock(const Key& key) { return Toggle(false, key); }
  bool Unlock(const Key& key) { return Toggle(true, key); }
  bool Toggle(bool unlock, const Key& owner) {
    if (!owner) throw ArgumentNullError("key");
    const bool wasLocked = IsLocked();
    Cleanup();
    std::erase(_keys, owner);
    if (!unlock) _keys.push_back(owner);
    if (wasLocked == IsLocked()) return false;
    Changed.Raise(!wasLocked);
    return true;
  }

  MultiLock& operator+=(const Key& owner) {
    Lock(owner);
    return *this;
  }
  MultiLock& operator-=(const Key& owner) {
    Unlock(owner);
    return *this;
  }

  engine::Signal<bool> Changed;

 private:
  std::vector<Key> _keys;
};

}  // namespace Vyx::Generic
