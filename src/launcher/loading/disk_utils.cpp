/*
 * Measures the room for a download in whole mebibytes, creating the data folder first because the
 * query needs an existing path.
 */
#include "launcher/loading/disk_utils.h"

#include "engine/core/runtime.h"

namespace Tovalinka {

int AndroidDiskUtils::GetFreeSpaceInMb() const {
  std::error_code error;
  std::filesystem::create_directories(CurrentDevice().dataFolder, error);
  const auto space = std::filesystem::space(CurrentDevice().dataFolder, error);
  // The cap keeps a huge disk from overflowing int, and a failed query counts as no room.
  return error ? 0 : static_cast<int>(std::min<uintmax_t>(space.available >> 20, INT32_MAX));
}

}  // namespace Tovalinka
