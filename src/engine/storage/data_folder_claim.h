// One program at a time on a data folder. Each program reads the store once and writes all of it, so of two that ran
// at once the one that saved last would drop whatever the other had saved.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace engine {

class DataFolderInUse : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Held until it goes, or until the process ends however it ends. While it lives, nothing is written inside the folder
// unless the claim still holds: see CheckClaimed.
class DataFolderClaim {
 public:
  // Makes the folder when it is missing, and locks a file inside it. Throws DataFolderInUse when another program holds
  // it. When the lock cannot be had for any other reason, the program may run, but writes nothing in the folder.
  explicit DataFolderClaim(const std::filesystem::path& folder);
  DataFolderClaim(const DataFolderClaim&) = delete;
  DataFolderClaim& operator=(const DataFolderClaim&) = delete;
  ~DataFolderClaim();

  struct Hold;

 private:
  std::unique_ptr<Hold> _hold;
};

// Throws std::filesystem::filesystem_error when the file lies in a claimed folder whose claim does not hold: the lock
// was never had, or its file is gone or another, since the folder was removed or replaced while the program ran. Then
// another program may use the folder now, and the claim is lost for good. Any thread may call this.
void CheckClaimed(const std::filesystem::path& file);

}  // namespace engine
