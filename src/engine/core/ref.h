// A checked handle to an object owned elsewhere. It reads as empty once its target is freed (for a destroyed node, at
// the end of that frame), and throws when an empty one is used. T is an Object, or an interface that one implements.
#pragma once

#include <concepts>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

class EmptyRefError : public std::logic_error {
  using logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _anchor(target ? AnchorOf(*target) : Anchor()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : _target(other.Get()), _anchor(other.GetAnchor()) {}

  T* Get() const { return _anchor.Get() ? _target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_anchor.Get()) ThrowEmptyRef(typeid(T*));
    return _target;
  }
  explicit operator bool() const { return _anchor.Get() != nullptr; }

  // The same object as another type; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(_anchor.Get());
  }
  const Anchor& GetAnchor() const { return _anchor; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  static const Anchor& AnchorOf(const T& target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object&>(target).GetAnchor();
    } else {
      return dynamic_cast<const Object&>(target).GetAnchor();
    }
  }

  T* _target = nullptr;
  Anchor _anchor;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
