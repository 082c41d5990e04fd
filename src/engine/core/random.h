// The engine's random source, seeded by the platform: the same seed gives the same run.
#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace engine {

// Also serves as the generator of std::shuffle.
class Random : public Service {
 public:
  using result_type = uint64_t;

  Random();
  explicit Random(uint64_t seed) : _state(seed) {}

  // From `min` up to but not including `end`; `min` when that range is empty.
  int Range(int min, int end);
  float Range(float min, float max) { return min + (max - min) * Fraction(); }
  // From 0 up to but not including 1.
  float Fraction();

  result_type operator()();
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return UINT64_MAX; }

 private:
  uint64_t _state;
};

inline int RandomRange(int min, int end) { return Use<Random>().Range(min, end); }
inline float RandomRange(float min, float max) { return Use<Random>().Range(min, max); }

}  // namespace engine
