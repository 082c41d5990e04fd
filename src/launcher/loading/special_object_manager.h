// Holds what outlives the launcher's scene: the running game's package, and the one downloader.
#pragma once

#include <memory>

#include "engine/core/package.h"
#include "engine/core/service.h"
#include "launcher/downloader/downloader.h"

namespace Tovalinka {

class SpecialObjectManager : public Service {
 public:
  static SpecialObjectManager& Instance() { return Use<SpecialObjectManager>(); }

  SpecialObjectManager();

  IDownloader& Downloader() const { return *_downloader; }

  // Takes a mounted package, for UnloadBundle to unmount.
  void MakeBundleDirty(std::shared_ptr<Package> bundle) { _bundle = std::move(bundle); }
  void UnloadBundle();

 private:
  std::unique_ptr<IDownloader> _downloader;
  std::shared_ptr<Package> _bundle;
};

// A data asset that only marks a package.
struct BundleLink {};

}  // namespace Tovalinka
