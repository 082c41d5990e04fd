// Time stamps as the servers know them: seconds on the local clock, with no correction to universal time.
#pragma once

#include <cstdint>

#include "engine/core/local_time.h"
#include "promotion/names.h"

namespace Promotion::DateTimeExtension {

inline int32_t ToUnixTimestamp(LocalTime time) {
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count());
}

}  // namespace Promotion::DateTimeExtension
