// A lazily evaluated sequence, written as a coroutine that yields its elements. Nothing runs until a loop asks for an
// element, and every loop starts over. What the sequence was made from by reference must outlive it.
#pragma once

#include <coroutine>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Vyx::Generic {

// One enumeration.
template <class T>
class Enumerator {
 public:
  struct promise_type {
    Enumerator get_return_object() { return Enumerator(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    std::suspend_always yield_value(T value) {
      current.emplace(std::move(value));
      return {};
    }
    void return_void() const {}
    void unhandled_exception() const { throw; }

    std::optional<T> current;
  };

  Enumerator(Enumerator&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Enumerator& operator=(Enumerator&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Enumerator() {
    if (_handle) _handle.destroy();
  }

  bool MoveNext() {
    if (!_handle.done()) _handle.resume();
    return !_handle.done();
  }
  T& Current() const { return *_handle.promise().current; }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Enumerator(Handle handle) : _handle(handle) {}

  Handle _handle;
};

template <class T>
class Sequence {
 public:
  using Source = std::function<Enumerator<T>()>;

  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(std::shared_ptr<Source> source) : _source(std::move(source)), _enumerator((*_source)()) {
      ++*this;
    }

    T& operator*() const { return _enumerator.Current(); }
    Iterator& operator++() {
      _ended = !_enumerator.MoveNext();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return _ended; }

   private:
    std::shared_ptr<Source> _source;  // holds the captures that the coroutine reads
    Enumerator<T> _enumerator;
    bool _ended = false;
  };

  explicit Sequence(Source source) : _source(std::make_shared<Source>(std::move(source))) {}

  Iterator begin() const { return Iterator(_source); }
  std::default_sentinel_t end() const { return {}; }

  std::vector<T> ToList() const {
    std::vector<T> list;
    for (T& element : *this) list.push_back(std::move(element));
    return list;
  }

 private:
  std::shared_ptr<Source> _source;
};

// For a lazy sequence's source: refers to a named collection, and keeps a temporary one.
template <class Range>
auto Hold(Range&& range) {
  using Plain = std::remove_reference_t<Range>;
  if constexpr (std::is_lvalue_reference_v<Range>) {
    return &range;
  } else {
    return std::make_shared<Plain>(std::forward<Range>(range));
  }
}

}  // namespace Vyx::Generic
