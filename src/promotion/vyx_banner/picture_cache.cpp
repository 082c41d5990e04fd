/*
 * Stores downloaded media in the banner folder so that a file gets its final name only once it is
 * complete. Bytes go to a temporary file, a slice per frame, and a rename then publishes it. A
 * guard object marks the temporary file as busy and removes it if the writing fails or is
 * cancelled. Starting up clears old banners and leftover temporary files.
 */
#include "promotion/vyx_banner/picture_cache.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "promotion/common/banner_cache.h"

namespace VyxBanner::PictureCache {
namespace {

namespace fs = std::filesystem;

constexpr auto kPrefix = "[Banner] ";

// Marks a temporary file as being written, and removes it however the writing ends.
class Writing {
 public:
  // Set iterators survive other insertions and removals, so the entry stays good while other files
  // are written.
  explicit Writing(const fs::path& path) : _entry(Paths().insert(path).first) {}
  Writing(const Writing&) = delete;
  Writing& operator=(const Writing&) = delete;
  ~Writing() {
    std::error_code ignored;
    // After a successful rename there is nothing left to remove, hence the ignored error. It has
    // to precede the erase, which ends the path it reads.
    fs::remove(*_entry, ignored);
    Paths().erase(_entry);
  }

  static std::set<fs::path>& Paths() {
    static std::set<fs::path> paths;
    return paths;
  }

 private:
  std::set<fs::path>::iterator _entry;
};

}  // namespace

void Init() {
  BannerCache::MakeFolder();
  ClearOldBanners();
  CleanNotDownloadedFiles();
}

void ClearOldBanners() { BannerCache::ClearOld(kPrefix); }

void CleanNotDownloadedFiles() {
  for (const fs::path& file : BannerCache::Files()) {
    if (file.filename().string().find(tempFileSuffix) == std::string::npos) continue;
    LogInfo("[Banner] Deleting temporary file {}", file.string());
    std::error_code ignored;
    fs::remove(file, ignored);
  }
}

fs::path GetFilePath(const std::string& filename) { return BannerCache::PathOf(filename); }

std::optional<fs::path> GetPathByFilename(const std::optional<std::string>& filename) {
  return BannerCache::Find(filename.value_or(""), kPrefix);
}

Task<> PutBytesWithFilename(std::string filename, Bytes content) {
  fs::path path;
  try {
    path = GetFilePath(filename);
  } catch (const std::invalid_argument& error) {
    co_return LogError("[Banner] Can't create temporary file {}: {}", filename, error.what());
  }
  const std::string temporary = path.string().append(tempFileSuffix);
  // Nothing suspends between this test and the mark below, so a second task for the same file
  // cannot slip in between.
  if (Writing::Paths().contains(temporary)) co_return;
  const Writing writing(temporary);

  LogInfo("[Banner] Saving to temporary file \"{}\"", temporary);
  // Declared after the guard, so it is closed before the guard removes the file.
  std::ofstream file(temporary, std::ios::binary);
  if (!file) co_return LogError("[Banner] Can't create temporary file {}: {}", temporary, std::strerror(errno));
  // 250000 bytes go out as 102400, 102400 and 45200, over three frames; substr shortens the last
  // slice.
  for (size_t written = 0; written < content.size(); written += MaxBytesPerFrame) {
    if (!(file << ByteView(content).substr(written, MaxBytesPerFrame) << std::flush)) break;
    co_await NextFrame();
  }
  // Closing first brings out late write errors, which the next test catches along with a
  // broken-off loop.
  file.close();
  if (!file || !RenameFile(temporary, path)) {
    co_return LogError("[Banner] Can't save data to temporary file {}: {}", temporary, std::strerror(errno));
  }
  LogInfo("[Banner] Data was saved to file \"{}\"", path.string());
}

bool RenameFile(const fs::path& tempFilePath, const fs::path& path) {
  std::error_code error;
  fs::rename(tempFilePath, path, error);
  return !error;
}

}  // namespace VyxBanner::PictureCache
