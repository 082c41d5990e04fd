// Lays drawings out on one labelled sheet, where the odd one out shows at once.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace bake {

// Each of `wanted` is an SVG file, a folder of them, or a name as ArtLibrary takes it, from any package.
engine::Image ContactSheet(const std::vector<std::string>& wanted, int cell, const std::filesystem::path& content,
                           const std::filesystem::path& packagedDrawings);

}  // namespace bake
