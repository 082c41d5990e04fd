/*
 * Creates the downloader along with the manager, and empties the package pointer before
 * unmounting, so a second UnloadBundle does nothing.
 */
#include "launcher/loading/special_object_manager.h"

#include "engine/core/assets.h"
#include "launcher/downloader/android_background_loader.h"

namespace Tovalinka {

SpecialObjectManager::SpecialObjectManager() : _downloader(std::make_unique<AndroidBackgroundLoader>()) {}

void SpecialObjectManager::UnloadBundle() {
  if (const auto bundle = std::exchange(_bundle, nullptr)) Use<Assets>().Unmount(*bundle);
}

}  // namespace Tovalinka
