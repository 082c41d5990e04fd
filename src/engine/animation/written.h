// A field kept as content wrote it, for a component that reads it again in every clone to bind it to that clone's
// nodes.
#pragma once

#include "engine/core/reader.h"

namespace engine {

struct Written {
  static Written Read(const Value& value, Reader& reader) {
    return {std::make_shared<Value>(value),
            reader.package ? reader.package->weak_from_this() : std::weak_ptr<Package>()};
  }

  Reader ReaderAt(Node& node) const { return Reader(package.lock().get(), &node); }

  std::shared_ptr<const Value> value = std::make_shared<Value>();
  std::weak_ptr<Package> package;
};

}  // namespace engine
