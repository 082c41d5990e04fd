#include "atlas/module.h"

#include "engine/core/type.h"

namespace Atlas {

void RegisterTypes(engine::TypeRegistry& types) { types.Add<>(); }

}  // namespace Atlas
