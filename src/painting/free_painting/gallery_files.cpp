/*
 * Uses the file name as the record of when a picture was saved: FreePath writes six calendar
 * numbers into it, and MomentOf reads them back for List to sort by. The two must keep the same
 * order of numbers and the same separator. Neither opens a picture, so a damaged one is still
 * listed.
 */
#include "painting/free_painting/gallery_files.h"

#include <charconv>

#include "engine/core/log.h"
#include "painting/model/constants.h"
#include "painting/systems/brush_utility.h"

namespace Tintwork::GalleryFiles {
namespace {

namespace fs = std::filesystem;

// From the year to the second.
using Moment = std::array<int, 6>;

std::optional<Moment> MomentOf(const fs::path& file) {
  if (file.extension() != ".png") return std::nullopt;
  // With '_' added, the last number ends like the others and one loop reads all six. "2025_3_7"
  // fails at the fourth, where nothing is left to parse; a seventh number leaves next short of
  // end.
  const std::string name = file.stem().string() + '_';
  const char* next = name.data();
  const char* const end = next + name.size();
  Moment moment{};
  for (int& number : moment) {
    const auto [after, error] = std::from_chars(next, end, number);
    if (error != std::errc() || *after != '_') return std::nullopt;
    next = after + 1;
  }
  return next == end ? std::optional(moment) : std::nullopt;
}

}  // namespace

std::string FreePath(LocalTime time) {
  for (std::error_code ignored;; time += std::chrono::seconds(1)) {
    const std::tm at = CalendarOf(time);
    std::string path = fmt::format("{}{}_{}_{}_{}_{}_{}.png", ConfigConstants::GalleryPath, at.tm_year + 1900,
                                   at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min, at.tm_sec);
    // If the check itself fails, exists gives false and this path is taken.
    if (!fs::exists(BrushUtility::DataPath(path), ignored)) return path;
  }
}

std::vector<fs::path> List() {
  std::vector<std::pair<Moment, fs::path>> pictures;
  std::error_code error;
  fs::recursive_directory_iterator entry(BrushUtility::DataPath(ConfigConstants::GalleryPath),
                                         fs::directory_options::skip_permission_denied, error);
  // An error ends the walk, and what was found until then is still returned. Without a gallery
  // folder the list is empty.
  for (std::error_code ignored; !error && entry != fs::end(entry); entry.increment(error)) {
    const auto moment = MomentOf(entry->path());
    if (!entry->is_regular_file(ignored)) {
      // A folder is looked into, unless it stands where a picture should.
      if (moment || !entry->is_directory(ignored))
        LogWarning("Can't read picture {}: not a file", entry->path().string());
    } else if (moment) {
      pictures.emplace_back(*moment, entry->path());
    } else {
      LogWarning("Not a gallery picture: {}", entry->path().string());
    }
  }
  // Compares numbers, not text: October comes before September here, though "10" is less than "9"
  // as text.
  std::ranges::sort(pictures, std::greater());
  std::vector<fs::path> files;
  files.reserve(pictures.size());
  for (auto& picture : pictures) files.push_back(std::move(picture.second));
  return files;
}

}  // namespace Tintwork::GalleryFiles
