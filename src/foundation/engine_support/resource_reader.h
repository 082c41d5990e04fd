// Reads text resources as files.
#pragma once

#include <sstream>

#include "engine/core/assets.h"
#include "foundation/engine_support/names.h"
#include "foundation/generic/file_reader.h"

namespace Vyx::Engine {

// Each stream holds its own copy of the text, so it stays readable whatever becomes of the asset.
class ResourceReader : public IFileReader {
 public:
  std::unique_ptr<std::istream> OpenFile(const std::string& filename) override {
    // Tests the pointer and not the content: a resource that is there but empty still opens, and
    // only a missing one throws.
    if (auto reader = TryOpenFile(filename)) return reader;
    throw ContentError("Text Asset didn't load properly! " + filename);
  }

  std::unique_ptr<std::istream> TryOpenFile(const std::string& filename) override {
    const auto text = Use<Assets>().Read(filename);
    return text ? std::make_unique<std::istringstream>(*text) : nullptr;
  }
};

}  // namespace Vyx::Engine
