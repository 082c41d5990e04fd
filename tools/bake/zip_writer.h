// Makes zip archives.
#pragma once

#include "bake/cache.h"

namespace bake {

// The same entries always give the same bytes. Nothing is compressed: pictures and sounds already are.
engine::Bytes Zip(const Entries& entries);

}  // namespace bake
