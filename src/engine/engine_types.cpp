#include "engine/engine_types.h"

#include "engine/core/type.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) { types.Add<>(); }

}  // namespace engine
