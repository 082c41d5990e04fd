// What a provider is registered under: the exact type, and an optional name. An empty name is a name.
#pragma once

#include <optional>
#include <string>
#include <typeindex>

namespace SceneDI {

using RegistrationName = std::optional<std::string>;

struct ContainerKey {
  size_t GetHashCode() const { return Type.hash_code() * 397 ^ (Name ? std::hash<std::string>()(*Name) : 0); }
  bool operator==(const ContainerKey&) const = default;

  std::type_index Type;
  RegistrationName Name = {};
};

}  // namespace SceneDI
