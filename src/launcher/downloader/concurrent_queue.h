// A lock-free queue for any number of threads. Its nodes are freed only by Clear and the destructor, which is what lets
// a thread read one that another has just passed; so it suits a trickle of events, not a flood.
#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "foundation/generic/sequence.h"
#include "launcher/names.h"

namespace Tovalinka {

template <class T>
class ConcurrentQueue {
 public:
  ConcurrentQueue() = default;
  explicit ConcurrentQueue(std::span<const T> values) {
    for (const T& value : values) Enqueue(value);
  }
  ~ConcurrentQueue() { Clear(); }

  void Enqueue(T value) {
    auto owned = std::make_unique<Link>(std::move(value));
    Link* const added = owned.get();
    Link* tail = _tail;
    for (Link* next = nullptr; !tail->next.compare_exchange_strong(next, added); next = nullptr) {
      _tail.compare_exchange_strong(tail, next);
      tail = _tail;
    }
    tail->owned = std::move(owned);
    _tail.compare_exchange_strong(tail, added);
    ++_count;
  }

  // May report an empty queue while an Enqueue is half way; the next call finds the value.
  bool TryDequeue(T& value) {
    value = T{};
    while (true) {
      Link* head = _head;
      Link* tail = _tail;
      if (head != _head) continue;
      Link* const next = head->next;
      if (head == tail) {
        if (next) _tail.compare_exchange_strong(tail, next);
        return false;
      }
      if (!_head.compare_exchange_strong(head, next)) continue;
      value = next->value;
      --_count;
      return true;
    }
  }

  bool TryPeek(T& value) const {
    const Link* const first = IsEmpty() ? nullptr : _head.load()->next.load();
    value = first ? first->value : T{};
    return first != nullptr;
  }

  // Trails the links for a moment.
  int Count() const { return _count; }
  bool IsEmpty() const { return _count == 0; }

  // Sees what is added during the walk.
  Sequence<T> Values() const {
    return Sequence<T>([this]() -> Enumerator<T> {
      for (const Link* link = _head.load()->next; link; link = link->next) co_yield link->value;
    });
  }
  std::vector<T> ToArray() const { return Values().ToList(); }
  void CopyTo(std::vector<T>& array, size_t index) const {
    for (const T& value : Values()) array.at(index++) = value;
  }

  // Not while another thread uses the queue.
  void Clear() {
    while (_sentinel.owned) _sentinel.owned = std::move(_sentinel.owned->owned);
    _sentinel.next = nullptr;
    _head = _tail = &_sentinel;
    _count = 0;
  }

 private:
  struct Link {
    explicit Link(T value = {}) : value(std::move(value)) {}

    const T value;
    std::atomic<Link*> next = nullptr;
    std::unique_ptr<Link> owned;  // the same link, written by the one thread that set `next`
  };

  Link _sentinel;
  std::atomic<Link*> _head = &_sentinel;
  std::atomic<Link*> _tail = &_sentinel;
  std::atomic<int> _count = 0;
};

}  // namespace Tovalinka
