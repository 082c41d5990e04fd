#include "painting/module.h"

#include "engine/core/type.h"
#include "painting/screens/back_to_tovalinka.h"

namespace Tintwork {

void RegisterTypes(engine::TypeRegistry& types) { types.Add<BackToTovalinka>(); }

}  // namespace Tintwork
