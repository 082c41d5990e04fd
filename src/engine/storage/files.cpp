#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnfinished = ".unfinished";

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
    while (const ssize_t count = read(_descriptor, buffer, sizeof buffer)) {
      if (count < 0 && errno != EINTR) Fail("cannot read");
      if (count > 0) bytes.append(buffer, count);
    }
    return bytes;
  }

  void WriteAll(ByteView bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("cannot write");
      if (count > 0) bytes.remove_prefix(count);
    }
    if (fsync(_descriptor) != 0) Fail("cannot write");
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    throw fs::filesystem_error(what, _path, std::error_code(errno, std::generic_category()));
  }

  fs::path _path;
  int _descriptor;
};

}  // namespace

Bytes ReadFile(const fs::path& file) { return OpenFile(file, O_RDONLY).ReadAll(); }

std::optional<Bytes> TryReadFile(const fs::path& file) {
  try {
    return ReadFile(file);
  } catch (const fs::filesystem_error&) {
    return std::nullopt;
  }
}

void WriteFile(const fs::path& file, ByteView bytes) {
  static std::atomic<unsigned> count;
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  const fs::path beside = file.parent_path() / fmt::format(".{}-{}{}", getpid(), count++, kUnfinished);
  try {
    OpenFile(beside, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
    fs::rename(beside, file);
  } catch (const fs::filesystem_error& error) {
    std::error_code ignored;
    fs::remove(beside, ignored);
    throw fs::filesystem_error("cannot write", file, error.code());
  }
}

bool IsUnfinishedFile(const fs::path& file) { return file.extension() == kUnfinished; }

}  // namespace engine
