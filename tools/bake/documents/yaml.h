// YAML text to a Value in which everything knows its file and line.
#pragma once

#include "engine/core/value.h"

namespace bake {

// Unlike plain YAML, `${...}` needs no quotes anywhere, and a key written twice is refused. Throws ContentError.
engine::Value ParseYaml(std::string_view text, std::string file);

}  // namespace bake
