// The folder of pictures and videos that both banner modules share. `prefix` starts the caller's log lines.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Promotion::BannerCache {

std::filesystem::path CacheFolder();
std::vector<std::filesystem::path> Files();

// Names come from a server, so this throws std::invalid_argument for anything but one plain file name.
std::filesystem::path PathOf(std::string_view filename);
// Nothing when it is not cached; for a name that PathOf refuses, also a warning.
std::optional<std::filesystem::path> Find(std::string_view filename, std::string_view prefix);

void MakeFolder();
// Deletes what is more than 14 days old, whichever module wrote it.
void ClearOld(std::string_view prefix);

}  // namespace Promotion::BannerCache
