/*
 * Turns a layer name or a number from content into a rank, through one table of names that the
 * whole program shares. Named wraps its name in a Value and goes through Read, so an unknown name
 * fails the same way on both paths.
 */
#include "engine/render/sorting.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/type.h"

namespace engine {
namespace {

auto& Ranks() {
  static std::map<std::string, int, std::less<>> ranks{
      {"Background", -100}, {"Default", 0}, {"Foreground", 100}, {"UI", 200}};
  return ranks;
}

}  // namespace

// Declaring a name again replaces its rank, even a built-in one. Layers read earlier keep the old
// number, as they hold only the rank.
void SortingLayer::Declare(std::string_view name, int rank) { Ranks().insert_or_assign(std::string(name), rank); }

SortingLayer SortingLayer::Named(std::string_view name) {
  Reader reader;
  return Read(std::string(name), reader);
}

SortingLayer SortingLayer::Read(const Value& value, Reader&) {
  if (value.IsNumber()) return {value.AsInt()};
  const auto found = Ranks().find(value.AsText());
  if (found == Ranks().end()) throw ContentError(value, fmt::format("unknown sorting layer \"{}\"", value.AsText()));
  return {found->second};
}

void Sorted::Describe(Type<Sorted>& type) {
  type.Field("sortingLayer", &Sorted::sortingLayer)
      .Field("sortingOrder", &Sorted::sortingOrder)
      .Field("outsideGroups", &Sorted::outsideGroups);
}

}  // namespace engine
