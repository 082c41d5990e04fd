#include "engine/storage/data_folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <fmt/format.h>

namespace engine {

// The lock is on the folder itself, so that it leaves no file behind.
DataFolderClaim::DataFolderClaim(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  _folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_folder < 0 || flock(_folder, LOCK_EX | LOCK_NB) == 0) return;
  const bool held = errno == EWOULDBLOCK;
  close(std::exchange(_folder, -1));
  if (held) throw DataFolderInUse(fmt::format("another copy of the app is using the data folder {}", folder.string()));
}

DataFolderClaim::~DataFolderClaim() {
  if (_folder >= 0) close(_folder);
}

}  // namespace engine
