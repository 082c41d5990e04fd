/*
 * Turns a game into the addresses, setting keys and versions that its download works with. Options
 * finds the game's entry in a table built at first use, and GetOptions expands it into a separate
 * DownloadOptions, putting the content server in front of the server paths. The package path keeps
 * its placeholders until PackageAddress fills them in.
 */
#include "launcher/loading/download_options.h"

#include "foundation/generic/errors.h"
#include "foundation/generic/string_extensions.h"
#include "launcher/shell/addresses.h"

namespace Tovalinka {
namespace {

struct GameDownloadOptions {
  DownloadOptions GetOptions() const;

  std::string gameName;
  std::string downloadPath;
  std::string loadScene;
  std::string version;
  int subVersion;
  std::string shippedPath;
};

// The doubled slashes and the uneven shipped paths are what servers and installs already have.
const std::map<Games, GameDownloadOptions>& Catalogue() {
  static const std::map<Games, GameDownloadOptions> options = {
      {Games::Words, {"words", "//tovalinko/v{0}/words/v{1}/Android/words", "_Start", "3", 7, "/Words/Android/words"}},
      {Games::Math, {"math", "//tovalinko/v{0}/math/v{1}/Android/math", "_Start", "3", 7, "/Math/math"}},
      {Games::Painting,
       {"painting", "//tovalinko/v{0}/painting/v{1}/Android/painting", "Menu", "3", 3, "/Painting/Android/painting"}},
      {Games::WordsEng,
       {"wordseng", "//tovalinko/v{0}/wordseng/v{1}/Android/wordseng", "_Start", "3", 6, "/wordseng/Android/wordseng"}},
      {Games::Atlas, {"atlas", "/tovalinko/v{0}/atlas/v{1}/Android/atlas", "Menu", "3", 1, "/atlasANDROID"}},
  };
  return options;
}

// Without a server the result is empty and not a bare path, so callers can tell that there is no
// address.
std::string OnServer(const std::string& path) {
  const std::string server = Addresses::ContentServer();
  return server.empty() ? server : server + path;
}

DownloadOptions GameDownloadOptions::GetOptions() const {
  // For Words this is "/tovalinko/v3/words/"; the same entry gives "3.7" as FullVersion and
  // "wordsBundlePath" as BundlePathKey.
  const std::string folder = fmt::format("/tovalinko/v{}/{}/", version, gameName);
  return {.DebugVersionPath = OnServer(folder + "android_debugversion.txt"),
          .ReleaseVersionPath = OnServer(folder + "android_releaseversion.txt"),
          .GameName = gameName,
          .DownloadPath = OnServer(downloadPath),
          .LoadScene = loadScene,
          .BundlePathKey = gameName + "BundlePath",
          .BundleVersionKey = gameName + "BundleVersion",
          .Version = version,
          .FullVersion = fmt::format("{}.{}", version, subVersion),
          .SubVersion = subVersion,
          .ShippedPath = shippedPath};
}

}  // namespace

// For Words "{0}" becomes 3 and "{1}" becomes 7, so the address ends in
// "/v3/words/v7/Android/words". An empty DownloadPath stays empty.
std::string DownloadOptions::PackageAddress() const {
  using StringExtensions::Replace;
  return Replace(Replace(DownloadPath, "{0}", Version), "{1}", std::to_string(SubVersion));
}

DownloadOptions ConcreteOptions::Options(Games game) {
  const auto found = Catalogue().find(game);
  if (found == Catalogue().end()) throw KeyNotFoundError("There is no game " + EnumName(game));
  return found->second.GetOptions();
}

}  // namespace Tovalinka
