/*
 * Adds the collider and spline components to the type registry in one call; a new physics
 * component has to join this list to be registered with them.
 */
#include "engine/physics/physics_types.h"

#include "engine/core/type.h"
#include "engine/physics/flat_colliders.h"
#include "engine/physics/solid_colliders.h"
#include "engine/physics/spline_follower.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<RectCollider, CircleCollider, PolygonCollider, BoxCollider, SphereCollider, CapsuleCollider, Spline,
            SplineFollower>();
}

}  // namespace engine
