/*
 * Takes an exclusive flock on a file inside the data folder and keeps its descriptor open while
 * the claim lives. Each claim puts its Hold in one list behind a mutex, and CheckClaimed walks
 * that list, comparing the file now at the lock's path with the one held open. A failure is kept
 * in the Hold instead of being thrown by the constructor, except when another holder has the lock.
 */
#include "engine/storage/data_folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Not the folder itself: a folder that may be written but not read cannot be opened to be locked, while a file in it
// can, and a file also shows when the folder has been removed or replaced.
constexpr auto kLockFile = ".lock";

// Counts from 1, because an std::error_code of value 0 reads as no failure.
enum class Failure { Unlockable = 1, Lost };

class ClaimErrors : public std::error_category {
 public:
  const char* name() const noexcept override { return "data folder claim"; }
  std::string message(int failure) const override {
    return static_cast<Failure>(failure) == Failure::Unlockable
               ? "it cannot be locked against a second copy of the app"
               : "it was removed or replaced while the app ran, maybe for another copy of the app";
  }
};

std::error_code ErrorOf(Failure failure) {
  static const ClaimErrors errors;
  return {static_cast<int>(failure), errors};
}

// A trailing slash would add an empty last element, so /data/ is cut to /data before IsWithin
// compares the parts.
fs::path Whole(const fs::path& path) {
  fs::path whole = fs::absolute(path).lexically_normal();
  return whole.has_filename() ? whole : whole.parent_path();
}

// Compares whole elements, not characters: /data/a lies within /data, but /database does not. The
// folder counts as within itself.
bool IsWithin(const fs::path& file, const fs::path& folder) {
  return std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first == folder.end();
}

// Device and inode together identify a file, so a new file under the old name does not pass.
// Neither does a path that is gone.
bool IsSameFile(const fs::path& path, int descriptor) {
  struct stat there{};
  struct stat held{};
  return stat(path.c_str(), &there) == 0 && fstat(descriptor, &held) == 0 && there.st_dev == held.st_dev &&
         there.st_ino == held.st_ino;
}

}  // namespace

struct DataFolderClaim::Hold {
  fs::path folder;
  int lock = -1;
  std::error_code failure;  // set when the claim does not hold
};

namespace {

// The claims that live, for CheckClaimed on any thread.
struct Claims {
  std::mutex mutex;
  std::vector<DataFolderClaim::Hold*> holds;
};

Claims& AllClaims() {
  static Claims claims;
  return claims;
}

}  // namespace

DataFolderClaim::DataFolderClaim(const fs::path& folder) : _hold(std::make_unique<Hold>()) {
  _hold->folder = Whole(folder);
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  _hold->lock = open((folder / kLockFile).c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (_hold->lock < 0) {
    _hold->failure = {errno, std::generic_category()};
  } else if (flock(_hold->lock, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      // The destructor does not run when the constructor throws, so the descriptor is closed here.
      close(_hold->lock);
      throw DataFolderInUse(fmt::format("another copy of the app is using the data folder {}", folder.string()));
    }
    _hold->failure = ErrorOf(Failure::Unlockable);
  }
  const std::lock_guard lock(AllClaims().mutex);
  AllClaims().holds.push_back(_hold.get());
}

DataFolderClaim::~DataFolderClaim() {
  {
    // Leaves the list before the Hold is freed, so CheckClaimed on another thread cannot meet a
    // dangling pointer.
    const std::lock_guard lock(AllClaims().mutex);
    std::erase(AllClaims().holds, _hold.get());
  }
  if (_hold->lock >= 0) close(_hold->lock);
}

void CheckClaimed(const fs::path& file) {
  const fs::path whole = Whole(file);
  const std::lock_guard lock(AllClaims().mutex);
  for (DataFolderClaim::Hold* hold : AllClaims().holds) {
    if (!IsWithin(whole, hold->folder)) continue;
    // A stored failure skips the comparison, so a folder that comes back later does not revive the
    // claim.
    if (!hold->failure && !IsSameFile(hold->folder / kLockFile, hold->lock)) hold->failure = ErrorOf(Failure::Lost);
    if (hold->failure) throw fs::filesystem_error("cannot write", file, hold->failure);
  }
}

}  // namespace engine
