// The cross-promotion module's use of the shared banner folder, for pictures and videos alike.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/task.h"
#include "promotion/names.h"

namespace VyxBanner::PictureCache {

inline constexpr std::string_view tempFileSuffix = ".downloading";
inline constexpr size_t MaxBytesPerFrame = 102400;

void Init();
void ClearOldBanners();
void CleanNotDownloadedFiles();
std::filesystem::path GetFilePath(const std::string& filename);
std::optional<std::filesystem::path> GetPathByFilename(const std::optional<std::string>& filename);
// Writes a slice a frame, so that a long video stalls nothing. A file that is being written already is left to that.
Task<> PutBytesWithFilename(std::string filename, Bytes content);
bool RenameFile(const std::filesystem::path& tempFilePath, const std::filesystem::path& path);

}  // namespace VyxBanner::PictureCache
