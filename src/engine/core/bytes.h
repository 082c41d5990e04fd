// File contents are held as std::string, whether text or not.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using Bytes = std::string;
using ByteView = std::string_view;

// The engine's 32-bit string hash (FNV-1a), as used for animator states and tags.
constexpr int32_t StringHash(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<int32_t>(hash);
}

}  // namespace engine
