// What an animator tells of a state that it is playing. The hashes are those of StringHash.
#pragma once

#include <string_view>

#include "engine/core/bytes.h"

namespace engine {

struct AnimatorStateInfo {
  // By its own name or its full path.
  bool IsName(std::string_view name) const { return StringHash(name) == fullPathHash || StringHash(name) == nameHash; }

  int32_t fullPathHash = 0;  // of "Base Layer.State" or "Base Layer.Machine.State"; 0 when there is no state
  int32_t nameHash = 0;
  int32_t tagHash = 0;       // 0 without a tag
  float normalizedTime = 0;  // 1 is one pass, and it keeps growing
  float length = 0;          // seconds
  bool loop = false;
};

}  // namespace engine
