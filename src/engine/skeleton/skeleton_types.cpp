/*
 * Hands the registry it is given four component types in one call, and keeps no state of its own.
 */
#include "engine/skeleton/skeleton_types.h"

#include "engine/core/type.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_animator.h"

namespace engine {

void RegisterSkeletonTypes(TypeRegistry& types) {
  types.Add<SkeletonRenderer, SkeletonAnimation, SkeletonAnimator, BoneFollower>();
}

}  // namespace engine
