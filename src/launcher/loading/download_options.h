// Where each game's package is, here and on the content server, and how it is entered.
#pragma once

#include <string>

#include "launcher/loading/games.h"

namespace Tovalinka {

// The addresses are empty while no content server is set.
struct DownloadOptions {
  // DownloadPath, filled in.
  std::string PackageAddress() const;

  std::string DebugVersionPath;
  std::string ReleaseVersionPath;
  std::string GameName;
  std::string DownloadPath;  // {0} is Version, {1} SubVersion
  std::string LoadScene;
  std::string BundlePathKey;
  std::string BundleVersionKey;
  std::string Version;
  std::string FullVersion;
  int SubVersion = 0;
  std::string ShippedPath;  // follows the assets folder
};

namespace ConcreteOptions {

// Throws KeyNotFoundError for a value outside the catalogue.
DownloadOptions Options(Games game);

}  // namespace ConcreteOptions

}  // namespace Tovalinka
