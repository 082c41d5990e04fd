/*
 * Registers the RootMotion flag of both behaviours by name, so that reflection can reach it and
 * replace the default of either.
 */
#include "foundation/engine_support/root_motion_behaviours.h"

#include "engine/core/type.h"

namespace Vyx::Engine {

void RootMotionStateEnterBehaviour::Describe(Type<RootMotionStateEnterBehaviour>& type) {
  type.Field("RootMotion", &RootMotionStateEnterBehaviour::RootMotion);
}

void RootMotionStateExitBehaviour::Describe(Type<RootMotionStateExitBehaviour>& type) {
  type.Field("RootMotion", &RootMotionStateExitBehaviour::RootMotion);
}

}  // namespace Vyx::Engine
