#include "engine/engine_types.h"

#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
  // One line for each folder.
  RegisterFsmTypes(types);
}

}  // namespace engine
