// A content package: named entries in a zip file. A document "Menu.scene.yaml" is baked to the entry "Menu.scene";
// the optional document "package" lists the C++ `namespaces` that the package's short type names prefer.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace engine {

// Has, Read and ReadDocument may be called from any thread.
class Package : public std::enable_shared_from_this<Package> {
 public:
  using Entries = std::map<std::string, Bytes, std::less<>>;

  // These throw ContentError for a missing or damaged archive.
  static std::shared_ptr<Package> Open(const std::filesystem::path& zipFile);
  static std::shared_ptr<Package> FromZip(std::string name, Bytes zip);
  static std::shared_ptr<Package> FromEntries(std::string name, Entries entries);

  virtual ~Package() = default;

  virtual bool Has(std::string_view entry) const = 0;
  virtual std::vector<std::string> EntryNames() const = 0;
  // Nothing when the entry is absent; throws ContentError when it is damaged.
  virtual std::optional<Bytes> Read(std::string_view entry) const = 0;
  std::optional<Value> ReadDocument(std::string_view entry) const;

  const std::string& Name() const { return _name; }
  const std::vector<std::string>& Namespaces() const { return _namespaces; }

 private:
  static std::shared_ptr<Package> Named(std::string name, std::shared_ptr<Package> package);

  std::string _name;
  std::vector<std::string> _namespaces;
};

}  // namespace engine
