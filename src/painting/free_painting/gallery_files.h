// The saved pictures. Each is named after the moment it was saved: "/gallery/2025_3_7_9_5_12.png".
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/local_time.h"
#include "painting/names.h"

namespace Tintwork::GalleryFiles {

// Relative to the persistent data folder. A name in use gives way to the next free second.
std::string FreePath(LocalTime time);
// Full paths, the newest first. A file of any other name is left out, with a line in the log.
std::vector<std::filesystem::path> List();

}  // namespace Tintwork::GalleryFiles
