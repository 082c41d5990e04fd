// A baked document. Inside a package its checksum would stop the fuzzer at the door.
#include "engine/core/value.h"
#include "fuzz/fuzz.h"

void Fuzz(const engine::Bytes& input) {
  try {
    engine::Value::Decode(input);
  } catch (const engine::ContentError&) {
    return;
  }
}
