// Layers sort nodes for cameras and physics queries. Content and code name them; numbers are handed out at first use.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class Reader;
class Value;

// "Default" is 0. A name made of digits is that number.
int LayerNamed(std::string_view name);

// In content: "all", a layer's name, a list of names, or `{except: names}`.
struct LayerMask {
  static LayerMask Of(std::initializer_list<std::string_view> names);
  static LayerMask Only(int layer) { return {uint64_t{1} << layer}; }
  static LayerMask Read(const Value& value, Reader& reader);

  bool Has(int layer) const { return (bits >> layer & 1) != 0; }
  bool operator==(const LayerMask&) const = default;

  uint64_t bits = ~uint64_t{0};
};

}  // namespace engine
