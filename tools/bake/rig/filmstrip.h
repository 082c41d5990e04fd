// Shows a rig's animations as rows of moments, so that motion can be judged from one picture.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace bake {

// `wanted` is a rig's name or file, with "@skin" if need be, and then the animations to show; all when it names none.
engine::Image Filmstrip(const std::vector<std::string>& wanted, int frames, int cell,
                        const std::filesystem::path& content, const std::filesystem::path& packagedDrawings);

}  // namespace bake
