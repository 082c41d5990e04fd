#include "maths/toolkit/module.h"

#include "engine/core/type.h"

namespace Vyx::Toolkit {

void RegisterTypes(engine::TypeRegistry& types) { types.Add<>(); }

}  // namespace Vyx::Toolkit
