/*
 * Gives each layer name a number from 0 to 63, so that each layer has a bit of its own in the
 * 64-bit mask.
 */
#include "engine/scene/layer.h"

#include <algorithm>

#include "engine/core/codec.h"

namespace engine {

int LayerNamed(std::string_view name) {
  constexpr int kNumbered = 32;  // named layers come after these, so the two never collide
  constexpr size_t kMostNamed = 32;
  if (name == "Default") return 0;
  if (const Value number{std::string(name)}; number.IsNumber()) {
    if (number.AsInt() < 0 || number.AsInt() >= kNumbered) throw ContentError("layer numbers run from 0 to 31");
    return number.AsInt();
  }
  // One list for the whole program, only ever added to, so a number once given stays. The first
  // new name gets 32, the next 33.
  static std::vector<std::string> names;
  auto found = std::ranges::find(names, name);
  if (found == names.end()) {
    if (names.size() == kMostNamed) throw ContentError("there are too many layer names");
    found = names.emplace(names.end(), name);
  }
  return kNumbered + static_cast<int>(found - names.begin());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  // Starts from 0 explicitly, because a mask made without a value has every bit set.
  LayerMask mask{0};
  for (const std::string_view name : names) mask.bits |= Only(LayerNamed(name)).bits;
  return mask;
}

LayerMask LayerMask::Read(const Value& value, Reader& reader) {
  // Reads the inner names as a mask of their own and flips every bit.
  if (value.IsMap()) return {~Read(value.At("except"), reader).bits};
  if (value.IsText() && value.AsText() == "all") return {};
  LayerMask mask{0};
  for (const auto& name : ReadAs<std::vector<std::string>>(value, reader)) mask.bits |= Of({name}).bits;
  return mask;
}

}  // namespace engine
