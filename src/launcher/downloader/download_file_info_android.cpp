/*
 * Reaches the file's entry through the loader at each call, and keeps paths relative to the data
 * folder.
 */
#include "launcher/downloader/download_file_info_android.h"

#include "engine/core/runtime.h"
#include "launcher/downloader/android_background_loader.h"

namespace Tovalinka {

BackgroundDownloader& DownloadFileInfoAndroid::Background() const { return _loader.Background(); }

std::filesystem::path DownloadFileInfoAndroid::LocalPath() const {
  return CurrentDevice().dataFolder / Entry().localPath;
}

void DownloadFileInfoAndroid::SetLocalPath(const std::filesystem::path& path) {
  // With the data folder "/data", "/data/x/../a.zip" becomes "a.zip", while "/tmp/a.zip" becomes
  // "../tmp/a.zip" and is ignored.
  const auto inside = path.lexically_normal().lexically_relative(CurrentDevice().dataFolder.lexically_normal());
  if (!inside.empty() && *inside.begin() != "..") Entry().localPath = inside;
}

}  // namespace Tovalinka
