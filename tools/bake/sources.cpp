/*
 * Indexes the source files of a package's folders and resolves names to them. The constructor
 * walks the folders in order and gathers files of the same name and kind into one list of layers,
 * so the last layer is the one that overrides. Find falls back on the shared sources, while the
 * listings and Layers stay within the package. The fingerprint is computed once, at construction,
 * from the label, size and date of the files.
 */
#include "bake/sources.h"

#include "bake/cache.h"
#include "engine/storage/files.h"

namespace bake {
namespace fs = std::filesystem;
namespace {

std::string FullName(std::string_view name, std::string_view kind) { return fmt::format("{}.{}", name, kind); }

}  // namespace

// For "/w/content/maths/art/sun.rig.svg" in "/w/content/maths" the name is "art/sun", the kind
// "rig.svg" and the label "content/maths/art/sun.rig.svg".
SourceFile SourceFile::At(const fs::path& path, const fs::path& folder) {
  const std::string relative = path.lexically_relative(folder).generic_string();
  // The search starts after the last slash, so a dot in a folder's name does not cut the path.
  // Without a slash, npos + 1 wraps to 0 and the whole text is searched.
  const size_t dot = relative.find('.', relative.rfind('/') + 1);
  return {relative.substr(0, dot), dot == relative.npos ? "" : relative.substr(dot + 1), path,
          path.lexically_relative(folder.parent_path().parent_path()).generic_string()};
}

engine::Bytes SourceFile::Read() const { return engine::ReadFile(path); }

std::string SourceFile::Folder() const { return fs::path(name).parent_path().generic_string(); }

Sources::Sources(const std::vector<fs::path>& folders, const Sources* shared) : _shared(shared) {
  for (const fs::path& folder : folders) {
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
      if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
      SourceFile file = SourceFile::At(entry.path(), folder);
      _files[FullName(file.name, file.kind)].push_back(std::move(file));
    }
  }
  std::string listing = shared ? shared->Fingerprint() : "";
  // The map's order, not that of the directory walk, decides the listing, so unchanged files give
  // an unchanged fingerprint.
  for (const auto& [name, layers] : _files) {
    for (const SourceFile& file : layers) listing += file.label + FileStamp(file.path);
  }
  _fingerprint = Key(listing).Hex();
}

std::vector<SourceFile> Sources::Listed() const {
  std::vector<SourceFile> listed;
  for (const auto& [name, layers] : _files) {
    // Scenes such as "_Start" are loaded by their names, which they cannot choose.
    const bool hidden = (name.starts_with('_') && layers.back().kind != "scene.yaml") || name.find("/_") != name.npos;
    if (!hidden) listed.push_back(layers.back());
  }
  return listed;
}

std::vector<SourceFile> Sources::OfKind(std::string_view kind) const {
  auto files = Listed();
  std::erase_if(files, [&](const SourceFile& file) { return file.kind != kind; });
  return files;
}

// The pointer leads into the map of whichever Sources has the file, and holds as long as that
// object does. Files that Listed hides are found too.
const SourceFile* Sources::Find(std::string_view name, std::string_view kind) const {
  if (const auto found = _files.find(FullName(name, kind)); found != _files.end()) return &found->second.back();
  return _shared ? _shared->Find(name, kind) : nullptr;
}

std::vector<SourceFile> Sources::Layers(std::string_view name, std::string_view kind) const {
  const auto found = _files.find(FullName(name, kind));
  return found == _files.end() ? std::vector<SourceFile>() : found->second;
}

std::string FileStamp(const fs::path& file) {
  std::error_code missing;
  // With an error code these calls do not throw: a file that is gone gets a fixed size and time as
  // its stamp.
  return fmt::format(" {} {}\n", fs::file_size(file, missing),
                     fs::last_write_time(file, missing).time_since_epoch().count());
}

}  // namespace bake
