// The zone banners' use of the shared banner folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/render/image.h"
#include "promotion/names.h"

namespace BraskBanner::PictureCache {

void Init();
void ClearOldBanners();
std::filesystem::path GetFilePath(const std::string& filename);
std::optional<std::filesystem::path> GetPathByFilename(const std::string& filename);
// Always as a PNG, whatever the name's extension.
Task<> PutTextureWithFilename(std::string filename, Image picture);

}  // namespace BraskBanner::PictureCache
