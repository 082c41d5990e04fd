#include "foundation/generic/path_utils.h"

#include <fmt/format.h>
#include <filesystem>

#include "foundation/generic/errors.h"
#include "foundation/generic/string_extensions.h"

namespace Vyx::Generic::PathUtils {

namespace fs = std::filesystem;

std::string Normalize(std::string_view path) {
  std::string result;
  if (StringExtensions::IsBlank(path)) return result;
  for (const char c : path) {
    if (c != '/' && c != '\\') {
      result += c;
    } else if (!result.ends_with('/')) {
      result += '/';
    }
  }
  return result;
}

std::string MakeRelative(std::string_view root, std::string_view path) {
  if (!root.starts_with('/')) throw ArgumentError(fmt::format("root path is not absolute : '{}'", root));
  std::string normal = Normalize(path);
  if (!normal.starts_with('/')) return normal;
  const fs::path target = fs::path(normal).lexically_normal();
  const fs::path way = target.parent_path().lexically_relative(fs::path(Normalize(root)).lexically_normal());
  return (way == "." ? target.filename() : way / target.filename()).string();
}

std::string MakeFull(std::string_view root, std::string_view path) {
  const std::string rest = Normalize(path);
  return rest.empty() ? Normalize(root) : (fs::path(Normalize(root)) / rest).string();
}

std::string Combine(const std::vector<std::string>& chunks) {
  fs::path joined;
  for (const std::string& chunk : chunks) {
    if (!chunk.empty()) joined /= chunk;
  }
  return Normalize(joined.string());
}

std::string ReplaceExtension(std::string file, std::string_view ext) {
  while (ext.starts_with('.')) ext.remove_prefix(1);
  const size_t last = file.find_last_of("./\\");
  if (last != std::string::npos && file[last] == '.') file.resize(last);
  return StringExtensions::IsBlank(ext) ? file : fmt::format("{}.{}", file, ext);
}

std::string GetExistingDirectoryName(std::string path) {
  std::error_code unreadable;
  while (!path.empty() && !fs::is_directory(path, unreadable)) {
    const std::string parent = fs::path(path).parent_path().string();
    path = parent == path ? "" : parent;
  }
  return path;
}

}  // namespace Vyx::Generic::PathUtils
