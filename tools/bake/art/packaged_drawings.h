// The ready-made drawings that content names as "noto:red-apple". Any thread may call it.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "bake/art/drawing.h"

namespace bake {

class PackagedDrawings {
 public:
  static constexpr std::string_view kPrefix = "noto:";

  // The file is large, and is read only when a drawing is first asked for.
  explicit PackagedDrawings(std::filesystem::path jsonFile) : _file(std::move(jsonFile)) {}

  // The name has no prefix here.
  std::optional<Drawing> Find(const std::string& name) const;
  // For cache keys. The set is pinned to one version, and its size tells versions apart well enough.
  std::string Fingerprint() const;

 private:
  void Read() const;

  std::filesystem::path _file;
  mutable std::mutex _mutex;
  mutable std::unordered_map<std::string, std::string> _documents;
};

}  // namespace bake
