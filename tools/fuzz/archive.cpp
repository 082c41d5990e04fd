// A zip file, as content packages and the atlas's picture archive are.
#include "engine/core/package.h"
#include "fuzz/fuzz.h"

void Fuzz(const engine::Bytes& input) {
  try {
    const auto package = engine::Package::FromZip("fuzzed", input);
    for (const std::string& entry : package->EntryNames()) package->Read(entry);
  } catch (const engine::ContentError&) {
    return;
  }
}
