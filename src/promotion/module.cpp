#include "promotion/module.h"

#include "engine/core/type.h"

namespace Promotion {

void RegisterTypes(engine::TypeRegistry& types) { types.Add<>(); }

}  // namespace Promotion
