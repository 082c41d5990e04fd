/*
 * Keeps banner media as plain files in one folder below the device's cache folder. Lookups by name
 * go through PathOf, so that a name cannot lead out of that folder, while listing and clearing
 * read the directory itself. Failures in listing and clearing are passed over in silence.
 */
#include "promotion/common/banner_cache.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Promotion::BannerCache {

namespace fs = std::filesystem;

fs::path CacheFolder() { return engine::CurrentDevice().cacheFolder / "banners"; }

std::vector<fs::path> Files() {
  std::vector<fs::path> files;
  std::error_code error;
  // A missing folder sets the error at once and gives an empty list; an error midway keeps the
  // paths found so far.
  for (fs::directory_iterator entry(CacheFolder(), error), end; !error && entry != end; entry.increment(error)) {
    files.push_back(entry->path());
  }
  return files;
}

fs::path PathOf(std::string_view filename) {
  constexpr size_t kLongest = 240;  // leaves room for a suffix
  // The length of 3 is needed to get the zero byte into the set, since a plain literal would end
  // there.
  const bool hasSeparator = filename.find_first_of(std::string_view("/\\\0", 3)) != filename.npos;
  if (filename.empty() || filename == "." || filename == ".." || hasSeparator || filename.size() > kLongest) {
    throw std::invalid_argument("not a plain file name");
  }
  return CacheFolder() / filename;
}

std::optional<fs::path> Find(std::string_view filename, std::string_view prefix) {
  try {
    if (fs::path path = PathOf(filename); fs::is_regular_file(path)) return path;
  } catch (const std::exception& error) {
    engine::LogWarning("{}Can't find file \"{}\" in cache: {}", prefix, filename, error.what());
  }
  return std::nullopt;
}

void MakeFolder() {
  std::error_code ignored;  // the first download reports it
  fs::create_directories(CacheFolder(), ignored);
}

// A cached file is never changed, so the time of its last write is that of its creation.
void ClearOld(std::string_view prefix) {
  const auto oldest = engine::CurrentPlatform().Now() - std::chrono::days(14);
  for (const fs::path& file : Files()) {
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    // A file whose time cannot be read is kept, and so is one that is exactly 14 days old.
    if (error || std::chrono::file_clock::to_sys(written) >= oldest) continue;
    engine::LogInfo("{}Deleting old file {}", prefix, file.string());
    fs::remove(file, error);
  }
}

}  // namespace Promotion::BannerCache
