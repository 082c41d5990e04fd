#include "promotion/brask_banner/picture_cache.h"

#include "engine/core/log.h"
#include "engine/core/worker.h"
#include "engine/storage/files.h"
#include "promotion/common/banner_cache.h"

namespace BraskBanner::PictureCache {

void Init() {
  BannerCache::MakeFolder();
  ClearOldBanners();
}

void ClearOldBanners() { BannerCache::ClearOld(""); }

std::filesystem::path GetFilePath(const std::string& filename) { return BannerCache::PathOf(filename); }

std::optional<std::filesystem::path> GetPathByFilename(const std::string& filename) {
  auto path = BannerCache::Find(filename, "");
  if (path) LogInfo("File found in cache");
  return path;
}

Task<> PutTextureWithFilename(std::string filename, Image picture) {
  LogInfo("Put image \"{}\" to cache", filename);
  try {
    const auto path = GetFilePath(filename);
    LogInfo("Saving to file \"{}\"", path.string());
    co_await RunOnWorker([path, picture = std::move(picture)] { WriteFile(path, picture.EncodePng()); });
  } catch (const std::exception& error) {
    LogWarning("Can't put image \"{}\" to cache: {}", filename, error.what());
  }
}

}  // namespace BraskBanner::PictureCache
