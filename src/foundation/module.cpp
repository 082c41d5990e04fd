#include "foundation/module.h"

#include "engine/core/type.h"

namespace Vyx::Engine {

void RegisterTypes(engine::TypeRegistry& types) { types.Add<>(); }

}  // namespace Vyx::Engine
