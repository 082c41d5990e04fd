// The source files of one package: those of its folders, a later folder's overriding an earlier one's.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace bake {

struct SourceFile {
  std::string name;  // the asset's: "art/sun"
  std::string kind;  // all that follows the first dot: "svg", "rig.svg", "scene.yaml"
  std::filesystem::path path;
  std::string label;  // for messages: "content/maths/art/sun.svg"

  static SourceFile At(const std::filesystem::path& path, const std::filesystem::path& folder);

  engine::Bytes Read() const;
  // "art" for "art/sun".
  std::string Folder() const;
};

class Sources {
 public:
  // `shared` is the resources' sources, in which names resolve next.
  explicit Sources(const std::vector<std::filesystem::path>& folders, const Sources* shared = nullptr);

  // The package's own files of one kind, by name. Scenes aside, whatever starts with "_" is not listed: it is only
  // there for others to use.
  std::vector<SourceFile> OfKind(std::string_view kind) const;
  std::vector<SourceFile> Listed() const;
  // Any file of the package, or else of the resources. Null when there is none.
  const SourceFile* Find(std::string_view name, std::string_view kind) const;
  // That file from each of the package's folders that has it, in their order: for tables that join, not override.
  std::vector<SourceFile> Layers(std::string_view name, std::string_view kind) const;

  // Changes whenever a file does, those of the resources included.
  const std::string& Fingerprint() const { return _fingerprint; }

 private:
  std::map<std::string, std::vector<SourceFile>> _files;  // by name and kind; the last one holds
  const Sources* _shared;
  std::string _fingerprint;
};

// The size and date of a file, as a text that changes when the file does.
std::string FileStamp(const std::filesystem::path& file);

}  // namespace bake
