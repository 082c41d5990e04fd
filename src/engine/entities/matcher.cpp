/*
 * Numbers the kinds of component and turns the numbers back into names for messages. A kind's
 * number is its index in one list of names, and also its bit in a ComponentMask.
 */
#include "engine/entities/matcher.h"

#include "engine/core/type_name.h"

namespace engine {
namespace {

std::vector<std::string>& KindNames() {
  static std::vector<std::string> names;
  return names;
}

std::string Names(const ComponentMask& mask) {
  std::string names;
  for (size_t kind = 0; kind < mask.size(); ++kind) {
    if (mask[kind]) names += (names.empty() ? "" : ", ") + ComponentKindName(kind);
  }
  return names;
}

}  // namespace

size_t detail::NewComponentKind(const std::type_info& type, std::string_view name) {
  // The limit is the width of the mask: a kind numbered 128 would have no bit.
  if (KindNames().size() == kMaxComponentKinds) throw std::length_error("Too many kinds of entity component");
  KindNames().push_back(name.empty() ? TypeName(type) : std::string(name));
  return KindNames().size() - 1;
}

std::string ComponentKindName(size_t kind) { return KindNames().at(kind); }

std::string Matcher::ToString() const {
  const std::string all = fmt::format("AllOf({})", Names(required));
  return excluded.none() ? all : fmt::format("{}.NoneOf({})", all, Names(excluded));
}

}  // namespace engine
