// Paths as texts, with "/" between their segments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vyx::Generic::PathUtils {

// Every run of slashes and backslashes becomes one slash. "." and ".." stay.
std::string Normalize(std::string_view path);
// Throws ArgumentError when the root is not absolute. A relative path is only normalised.
std::string MakeRelative(std::string_view root, std::string_view path);
std::string MakeFull(std::string_view root, std::string_view path);
// An absolute chunk replaces those before it.
std::string Combine(const std::vector<std::string>& chunks);
// A blank `ext` only removes the old one.
std::string ReplaceExtension(std::string file, std::string_view ext);
// The path itself or its nearest ancestor that is a folder; empty when there is none.
std::string GetExistingDirectoryName(std::string path);

}  // namespace Vyx::Generic::PathUtils
