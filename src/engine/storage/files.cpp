/*
 * Reads files through a descriptor in chunks, and writes them by way of a hidden file in the
 * target's own folder. UnfinishedFile opens that file, Append adds to it, and Finish moves it over
 * the target; the destructor then finds nothing to remove, unless Finish was not reached or
 * failed. The first write to a folder in a process also sweeps out what dead processes left there.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <set>

#include <fmt/format.h>

#include "engine/storage/data_folder_claim.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnfinished = ".unfinished";

// The process id and a count shared by all threads keep the names apart: process 4321 gets
// .4321-0.unfinished, then .4321-1.unfinished. It stays in the target's folder because a rename
// cannot cross file systems.
fs::path PathBeside(const fs::path& file) {
  static std::atomic<unsigned> count;
  return file.parent_path() / fmt::format(".{}-{}{}", getpid(), count++, kUnfinished);
}

// Whether this is an unfinished file whose writer, named by PathBeside, was killed.
bool IsAbandoned(const fs::path& file) {
  if (file.extension() != kUnfinished) return false;
  char* rest = nullptr;
  const std::string name = file.filename();
  // Skips the leading dot and reads up to the dash, so .4321-0.unfinished gives 4321.
  const auto writer = static_cast<pid_t>(std::strtol(name.c_str() + 1, &rest, 10));
  // Signal 0 sends nothing and just tests for the process. ESRCH means there is none, while EPERM
  // would mean that it lives under another user.
  return name[0] == '.' && *rest == '-' && writer > 0 && kill(writer, 0) != 0 && errno == ESRCH;
}

void SweepOnce(const fs::path& folder) {
  static std::mutex mutex;
  static std::set<fs::path> swept;
  // The lock ends with this statement, so other threads do not wait for the sweep. Files that they
  // have open meanwhile stay, as their writer, this process, is alive.
  if (const std::lock_guard lock(mutex); !swept.insert(folder).second) return;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (std::error_code ignored; IsAbandoned(*entry)) fs::remove(*entry, ignored);
  }
}

}  // namespace

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (_descriptor < 0) Fail("cannot open");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(_descriptor); }

  Bytes ReadAll() const {
    Bytes bytes;
    char buffer[1 << 16];
    // A count of 0 is the end of the file. EINTR means that a signal came before any byte did, so
    // the read is tried again.
    while (const ssize_t count = read(_descriptor, buffer, sizeof buffer)) {
      if (count < 0 && errno != EINTR) Fail("cannot read");
      if (count > 0) bytes.append(buffer, count);
    }
    return bytes;
  }

  void WriteAll(ByteView bytes) const {
    // One write may take fewer bytes than it is offered, so the view shrinks by what went out and
    // the rest is offered again.
    while (!bytes.empty()) {
      const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("cannot write");
      if (count > 0) bytes.remove_prefix(count);
    }
  }

  void Sync() const {
    if (fsync(_descriptor) != 0) Fail("cannot write");
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    throw fs::filesystem_error(what, _path, std::error_code(errno, std::generic_category()));
  }

  fs::path _path;
  int _descriptor;
};

UnfinishedFile::UnfinishedFile(fs::path target) : _target(std::move(target)), _beside(PathBeside(_target)) {
  // Before the folders are made, which would bring back a data folder that was removed.
  CheckClaimed(_target);
  if (_target.has_parent_path()) fs::create_directories(_target.parent_path());
  SweepOnce(_target.parent_path());
  _file = std::make_unique<OpenFile>(_beside, O_WRONLY | O_CREAT | O_TRUNC);
}

UnfinishedFile::~UnfinishedFile() {
  std::error_code ignored;
  fs::remove(_beside, ignored);
}

void UnfinishedFile::Append(ByteView bytes) { _file->WriteAll(bytes); }

void UnfinishedFile::Finish() {
  // Synced before the rename, or a crash could leave the target's name on contents that never
  // reached the disk.
  _file->Sync();
  // The folder may have been replaced since the constructor checked, while the pieces were being
  // written.
  CheckClaimed(_target);
  fs::rename(_beside, _target);
}

Bytes ReadFile(const fs::path& file) { return OpenFile(file, O_RDONLY).ReadAll(); }

std::optional<Bytes> TryReadFile(const fs::path& file) {
  try {
    return ReadFile(file);
  } catch (const fs::filesystem_error&) {
    return std::nullopt;
  }
}

void WriteFile(const fs::path& file, ByteView bytes) {
  try {
    UnfinishedFile unfinished(file);
    unfinished.Append(bytes);
    unfinished.Finish();
  } catch (const fs::filesystem_error& error) {
    // Names the target, since the error caught may name the hidden file instead.
    throw fs::filesystem_error("cannot write", file, error.code());
  }
}

}  // namespace engine
