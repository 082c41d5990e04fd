#include "engine/entities/matcher.h"

#include "engine/core/type_name.h"

namespace engine {
namespace {

std::vector<const std::type_info*>& Kinds() {
  static std::vector<const std::type_info*> kinds;
  return kinds;
}

std::string Names(const ComponentMask& mask) {
  std::string names;
  for (size_t kind = 0; kind < mask.size(); ++kind) {
    if (mask[kind]) names += (names.empty() ? "" : ", ") + ComponentKindName(kind);
  }
  return names;
}

}  // namespace

size_t detail::NewComponentKind(const std::type_info& type) {
  if (Kinds().size() == kMaxComponentKinds) throw std::length_error("Too many kinds of entity component");
  Kinds().push_back(&type);
  return Kinds().size() - 1;
}

std::string ComponentKindName(size_t kind) { return TypeName(*Kinds().at(kind)); }

std::string Matcher::ToString() const {
  const std::string all = fmt::format("AllOf({})", Names(required));
  return excluded.none() ? all : fmt::format("{}.NoneOf({})", all, Names(excluded));
}

}  // namespace engine
