#include "foundation/module.h"

#include "engine/core/type.h"
#include "foundation/engine_support/root_motion_behaviours.h"

namespace Vyx::Engine {

void RegisterTypes(engine::TypeRegistry& types) {
  types.Add<RootMotionStateEnterBehaviour, RootMotionStateExitBehaviour>();
}

}  // namespace Vyx::Engine
