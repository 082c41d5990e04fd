#include "painting/module.h"

#include "engine/core/type.h"

namespace Tintwork {

void RegisterTypes(engine::TypeRegistry& types) { types.Add<>(); }

}  // namespace Tintwork
