// A number that changes along keys. In content: a constant, a list of values spread evenly over 0..1, or a map from
// time to value; `{keys: ..., smooth: false}` joins the keys with straight lines.
#pragma once

#include <vector>

namespace engine {

class Reader;
class Value;

struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  static Curve Read(const Value& value, Reader& reader);
  // Through the keys' values without overshooting them, level at both ends. Their slopes are ignored.
  static Curve Smooth(std::vector<Key> keys);
  static Curve Linear(std::vector<Key> keys);

  // Holds its first and last value outside the keys; 0 without keys.
  float Evaluate(float time) const;
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }

  std::vector<Key> keys;  // in time order
};

}  // namespace engine
