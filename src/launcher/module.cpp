#include "launcher/module.h"

#include "engine/core/type.h"

namespace Tovalinka {

void RegisterTypes(engine::TypeRegistry& types) { types.Add<>(); }

}  // namespace Tovalinka
