// Reads a package's YAML documents, and expands their `use`, `each`, `if` and `${...}` (docs/content/documents.md).
// Any thread may call it. Bad content throws ContentError.
#pragma once

#include <mutex>

#include "bake/sources.h"

namespace bake {

class Expander {
 public:
  // Every document sees the package's `params`.
  Expander(const Sources& sources, engine::Value params) : _sources(sources), _params(std::move(params)) {}

  // As it was written.
  const engine::Value& Read(const SourceFile& file) const;
  // A `use` that holds a list is left in place, for the document's own reader.
  engine::Value Expand(const SourceFile& file) const;
  // True when one of its `params` has no default, so that it can only be used by another document.
  bool NeedsArguments(const SourceFile& file) const;

 private:
  class Expansion;

  const Sources& _sources;
  engine::Value _params;
  mutable std::mutex _mutex;
  mutable std::map<std::filesystem::path, engine::Value> _read;
};

}  // namespace bake
