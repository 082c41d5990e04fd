// Results of slow work, kept on disk under a digest of all that went into them. Any number of threads and bakers may
// share one folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/package.h"

namespace bake {

using Entries = engine::Package::Entries;

// Start it with the work's name and a revision ("speech 1"), and raise the revision whenever the code's output changes.
class Key {
 public:
  explicit Key(std::string_view recipe) { Add(recipe); }

  Key& Add(std::string_view bytes);
  // Its content alone: moving it to another line changes nothing.
  Key& AddValue(const engine::Value& value);
  const std::string& Hex() const { return _hex; }

 private:
  std::string _hex;
};

class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // Nothing when it is absent or damaged.
  std::optional<Entries> Find(const Key& key) const;
  void Keep(const Key& key, const Entries& entries) const;
  Entries FindOrMake(const Key& key, const std::function<Entries()>& make) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace bake
