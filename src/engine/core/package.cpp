/*
 * Gives read access to named entries kept in memory or in a zip archive. Open, FromZip and
 * FromEntries build the package and pass it through Named, which sets its name and reads its
 * namespaces. ZipPackage indexes the entry names once, on construction, so only Read has to lock
 * the shared archive handle.
 */
#include "engine/core/package.h"

#include <zip.h>

#include <mutex>

#include <fmt/format.h>

namespace engine {
namespace {

// A damaged archive can claim any size.
constexpr zip_uint64_t kLargestEntry = 128u << 20;

class MemoryPackage : public Package {
 public:
  explicit MemoryPackage(Entries entries) : _entries(std::move(entries)) {}

  bool Has(std::string_view entry) const override { return _entries.contains(entry); }
  std::vector<std::string> EntryNames() const override {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& entry : _entries) names.push_back(entry.first);
    return names;
  }
  std::optional<Bytes> Read(std::string_view entry) const override {
    const auto found = _entries.find(entry);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  Entries _entries;
};

class ZipPackage : public Package {
 public:
  // Reads the file at `name`, or `bytes` when they are given.
  ZipPackage(const std::string& name, std::optional<Bytes> bytes) : _bytes(std::move(bytes)) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 after the size leaves the buffer in the ownership of `_bytes`, so it has to outlive
    // the archive.
    zip_source_t* source = _bytes ? zip_source_buffer_create(_bytes->data(), _bytes->size(), 0, &error)
                                  : zip_source_file_create(name.c_str(), 0, -1, &error);
    if (source) _zip.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
    // Copied, because the text belongs to the error that the next line releases.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!_zip) {
      // Only a successful open takes over the source. After a failed one it still has to be freed
      // here; null is accepted.
      zip_source_free(source);
      throw ContentError(fmt::format("cannot open the package {}: {}", name, reason));
    }
    for (zip_int64_t i = 0, count = zip_get_num_entries(_zip.get(), 0); i < count; ++i) {
      // Names are kept as raw bytes, without conversion. Of two entries with the same name,
      // emplace keeps the first.
      if (const char* entry = zip_get_name(_zip.get(), i, ZIP_FL_ENC_RAW)) _index.emplace(entry, i);
    }
  }

  bool Has(std::string_view entry) const override { return _index.contains(entry); }
  std::vector<std::string> EntryNames() const override {
    std::vector<std::string> names;
    names.reserve(_index.size());
    for (const auto& entry : _index) names.push_back(entry.first);
    return names;
  }
  std::optional<Bytes> Read(std::string_view entry) const override {
    const auto found = _index.find(entry);
    if (found == _index.end()) return std::nullopt;
    // A zip handle must not be used from two threads at once. Declared before `file`, the lock is
    // still held when the entry is closed.
    const std::lock_guard lock(_mutex);
    zip_stat_t stat;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_zip.get(), found->second, 0),
                                                                  &zip_fclose);
    // The stated size is checked before a buffer of that size is allocated.
    if (file && zip_stat_index(_zip.get(), found->second, 0, &stat) == 0 && stat.size <= kLargestEntry) {
      Bytes bytes(stat.size, '\0');
      char beyond = 0;  // the checksum is tested only by a read that reaches the end
      // The first read must fill the buffer. The second must give 0: a 1 would mean more data than
      // stated, and -1 a failed checksum.
      if (zip_fread(file.get(), bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size) &&
          zip_fread(file.get(), &beyond, 1) == 0) {
        return bytes;
      }
    }
    throw ContentError(fmt::format("\"{}\" in the package {} is damaged", entry, Name()));
  }

 private:
  // Declared before `_zip` and so destroyed after it, as the archive reads from this buffer.
  std::optional<Bytes> _bytes;
  // zip_discard closes the archive without writing anything back.
  std::unique_ptr<zip_t, decltype(&zip_discard)> _zip{nullptr, &zip_discard};
  // std::less<> lets a string_view be looked up without building a string.
  std::map<std::string, zip_uint64_t, std::less<>> _index;
  mutable std::mutex _mutex;
};

}  // namespace

std::shared_ptr<Package> Package::Open(const std::filesystem::path& zipFile) {
  // Errors on opening show the full path, later ones only the file name.
  return Named(zipFile.filename(), std::make_shared<ZipPackage>(zipFile, std::nullopt));
}

std::shared_ptr<Package> Package::FromZip(std::string name, Bytes zip) {
  // Built in a statement of its own, because the next one moves `name` away and the order of
  // arguments within one call is not fixed.
  auto package = std::make_shared<ZipPackage>(name, std::move(zip));
  return Named(std::move(name), std::move(package));
}

std::shared_ptr<Package> Package::FromEntries(std::string name, Entries entries) {
  return Named(std::move(name), std::make_shared<MemoryPackage>(std::move(entries)));
}

// The name is set before the document is read, since the error for a damaged one contains it. A
// package without that document gets no namespaces.
std::shared_ptr<Package> Package::Named(std::string name, std::shared_ptr<Package> package) {
  package->_name = std::move(name);
  if (const auto about = package->ReadDocument("package")) {
    for (const Value& item : (*about)["namespaces"].Items()) package->_namespaces.push_back(item.AsText());
  }
  return package;
}

// Gives nullopt for a missing entry. A decoding error is replaced by one that names the entry and
// the package, while an error from Read passes through unchanged.
std::optional<Value> Package::ReadDocument(std::string_view entry) const {
  const auto bytes = Read(entry);
  if (!bytes) return std::nullopt;
  try {
    return Value::Decode(*bytes);
  } catch (const ContentError&) {
    throw ContentError(fmt::format("\"{}\" in the package {} is damaged", entry, _name));
  }
}

}  // namespace engine
