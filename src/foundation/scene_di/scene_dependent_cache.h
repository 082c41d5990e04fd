// Makes every scene-path registration look its object up anew. A composition root clears it after each scene load.
#pragma once

#include "engine/core/signal.h"

namespace SceneDI {

struct SceneDependentCache {
  static void Clear() { ClearCacheNow.Raise(); }

  static inline engine::Signal<> ClearCacheNow;
};

}  // namespace SceneDI
