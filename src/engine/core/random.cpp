#include "engine/core/random.h"

#include "engine/core/runtime.h"

namespace engine {

Random::Random() : Random(CurrentDevice().seed) {}

// SplitMix64: the standard engines would do, but their distributions differ between libraries.
Random::result_type Random::operator()() {
  uint64_t z = _state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int Random::Range(int min, int end) {
  if (end <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{end} - min);
  return static_cast<int>(min + static_cast<int64_t>((*this)() % span));
}

float Random::Fraction() { return static_cast<float>((*this)() >> 40) / (1 << 24); }

}  // namespace engine
