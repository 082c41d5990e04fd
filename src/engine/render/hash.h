// A quick hash, by which drawing tells whether something looks as it did a frame ago.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace engine {

inline uint64_t Mix(uint64_t hash, uint64_t value) { return (std::rotl(hash, 29) ^ value) * 0x9e3779b97f4a7c15u + 1; }

inline uint64_t MixText(uint64_t hash, std::string_view text) { return Mix(hash, std::hash<std::string_view>{}(text)); }

// T has no padding.
template <class T>
uint64_t MixBytes(uint64_t hash, std::span<const T> values) {
  return MixText(hash, {reinterpret_cast<const char*>(values.data()), values.size_bytes()});
}

template <class T>
uint64_t MixBytes(uint64_t hash, const T& value) {
  return MixBytes(hash, std::span<const T>(&value, 1));
}

}  // namespace engine
