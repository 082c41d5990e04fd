// Selects entities by the components that they have and lack. Any plain struct can be a component; an empty one is a
// flag.
#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

inline constexpr size_t kMaxComponentKinds = 128;
using ComponentMask = std::bitset<kMaxComponentKinds>;

namespace detail {
size_t NewComponentKind(const std::type_info& type, std::string_view name);

template <class T>
constexpr std::string_view GivenName() {
  if constexpr (requires { T::kComponentName; }) {
    return T::kComponentName;
  } else {
    return {};
  }
}
}  // namespace detail

// Numbers are handed out at first use, and mean the same in every pool. A component is called after its C++ type in
// messages, unless it gives a name of its own in `static constexpr std::string_view kComponentName`.
template <class T>
size_t ComponentKind() {
  static const size_t kind = detail::NewComponentKind(typeid(T), detail::GivenName<T>());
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
