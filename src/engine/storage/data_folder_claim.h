// One program at a time on a data folder. Each program reads the store once and writes all of it, so of two that ran
// at once the one that saved last would drop whatever the other had saved.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

class DataFolderInUse : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Held until it goes, or until the process ends however it ends.
class DataFolderClaim {
 public:
  // Makes the folder when it is missing. Throws DataFolderInUse when another program holds it. A folder that cannot be
  // made or opened is not claimed: nothing can be saved in it anyway, and the app says so.
  explicit DataFolderClaim(const std::filesystem::path& folder);
  DataFolderClaim(const DataFolderClaim&) = delete;
  DataFolderClaim& operator=(const DataFolderClaim&) = delete;
  ~DataFolderClaim();

 private:
  int _folder = -1;
};

}  // namespace engine
