/*
 * Turns content values into spots, anchors and insets. A spot is read as anchors first and then
 * has to be a single point, so both share one table of names.
 */
#include "engine/ui/anchors.h"

#include "engine/core/codec.h"

namespace engine {

Spot Spot::Read(const Value& value, Reader& reader) {
  const Anchors anchors = Anchors::Read(value, reader);
  if (anchors.min != anchors.max) throw ContentError(value, "expected a single point, such as top-left or [0, 1]");
  return {anchors.min};
}

Anchors Anchors::Read(const Value& value, Reader& reader) {
  if (value.IsList()) {
    const auto numbers = ReadAs(value, reader, Vec4(0.5f));
    // With two items, max repeats min, so [0, 1] is the same point as top-left. A third item
    // brings z and w into use.
    const Vec2 min(numbers.x, numbers.y);
    return {min, value.Items().size() > 2 ? Vec2(numbers.z, numbers.w) : min};
  }
  static const std::map<std::string, Vec4> named{
      {"top-left", {0, 1, 0, 1}},    {"top", {0.5, 1, 0.5, 1}},        {"top-right", {1, 1, 1, 1}},
      {"left", {0, 0.5, 0, 0.5}},    {"center", {0.5, 0.5, 0.5, 0.5}}, {"right", {1, 0.5, 1, 0.5}},
      {"bottom-left", {0, 0, 0, 0}}, {"bottom", {0.5, 0, 0.5, 0}},     {"bottom-right", {1, 0, 1, 0}},
      {"fill", {0, 0, 1, 1}},        {"fill-x", {0, 0.5, 1, 0.5}},     {"fill-y", {0.5, 0, 0.5, 1}},
      {"fill-top", {0, 1, 1, 1}},    {"fill-bottom", {0, 0, 1, 0}},    {"fill-left", {0, 0, 0, 1}},
      {"fill-right", {1, 0, 1, 1}}};
  const auto found = named.find(value.AsText());
  if (found == named.end()) throw ContentError(value, "there is no anchor \"" + value.AsText() + "\"");
  return {{found->second.x, found->second.y}, {found->second.z, found->second.w}};
}

Insets Insets::Read(const Value& value, Reader& reader) {
  const auto sides = ReadAs(value, reader, Vec4(0));
  // Content goes round from the left while Insets pairs sides by corner: [1, 2, 3, 4] gives low
  // (1, 4) and high (3, 2).
  return {{sides[0], sides[3]}, {sides[2], sides[1]}};
}

}  // namespace engine
