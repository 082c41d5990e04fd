// Bakes the content folder into packages, and refuses those that the app could not load.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace bake {

struct BakeOptions {
  std::filesystem::path content;
  std::filesystem::path assets;
  std::filesystem::path cache;
  std::filesystem::path packagedDrawings;
  std::filesystem::path stamps;   // where it notes what each package was last baked from
  std::vector<std::string> only;  // package names, none for all; the resources are always kept up to date
  bool force = false;             // write packages that have faults too
};

struct BakeResult {
  std::vector<std::string> written;
  std::set<std::string> faults;  // each starts with its file and line
};

// The types that content names must be registered, and no engine may be running. Throws when it cannot even start.
BakeResult Bake(const BakeOptions& options);

}  // namespace bake
