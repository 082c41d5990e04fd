// Data assets of the read-only resources. Include this header from sources only.
#pragma once

#include "engine/core/assets.h"
#include "engine/core/type.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine::DataAssetUtils {

// The asset stays loaded for as long as the app runs. Throws ContentError when there is none.
template <class T>
std::shared_ptr<T> LoadFromResource(std::string_view resourcePath) {
  struct Kept : Service {
    std::set<std::shared_ptr<T>> assets;
  };
  return *Use<Kept>().assets.insert(Load<T>(resourcePath)).first;
}

// Unbaked sources are not shipped, so there is never anything to load.
template <class T>
std::shared_ptr<T> LoadFromAsset(std::string_view /*assetPath*/) {
  return nullptr;
}

}  // namespace Vyx::Engine::DataAssetUtils
