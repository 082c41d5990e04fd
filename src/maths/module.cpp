#include "maths/module.h"

#include "engine/core/type.h"

namespace Vyx::Arithmetic {

void RegisterTypes(engine::TypeRegistry& types) { types.Add<>(); }

}  // namespace Vyx::Arithmetic
