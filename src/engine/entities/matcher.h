// Selects entities by the components that they have and lack. Any plain struct can be a component; an empty one is a
// flag.
#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <typeinfo>

namespace engine {

inline constexpr size_t kMaxComponentKinds = 128;
using ComponentMask = std::bitset<kMaxComponentKinds>;

namespace detail {
size_t NewComponentKind(const std::type_info& type);
}

// Numbers are handed out at first use, and mean the same in every pool.
template <class T>
size_t ComponentKind() {
  static const size_t kind = detail::NewComponentKind(typeid(T));
  return kind;
}

std::string ComponentKindName(size_t kind);

template <class... Components>
ComponentMask MaskOf() {
  ComponentMask mask;
  (mask.set(ComponentKind<Components>()), ...);
  return mask;
}

struct Matcher {
  template <class... Components>
  Matcher NoneOf() const {
    return {required, excluded | MaskOf<Components...>()};
  }

  bool Matches(const ComponentMask& components) const {
    return (components & required) == required && (components & excluded).none();
  }
  bool Mentions(size_t kind) const { return required[kind] || excluded[kind]; }
  std::string ToString() const;
  bool operator==(const Matcher&) const = default;

  ComponentMask required;
  ComponentMask excluded;
};

template <class... Components>
Matcher AllOf() {
  return {MaskOf<Components...>(), {}};
}

}  // namespace engine
