/*
 * Declares the two SkyBuffer sorting layers, then adds the component types of the riding world to
 * the registry it is given.
 */
#include "maths/world/world_types.h"

#include "engine/render/sorting.h"
#include "maths/world/lite_cycle_controller.h"
#include "maths/world/look_at_camera.h"
#include "maths/world/moving_back_ground.h"
#include "maths/world/moving_road.h"
#include "maths/world/moving_sky.h"
#include "maths/world/object_spawner.h"
#include "maths/world/plane_for_ground.h"

namespace Vyx::Arithmetic {

void RegisterWorldTypes(TypeRegistry& types) {
  // Both cover the pictures that wait their turn on the default layer.
  SortingLayer::Declare(SkyBuffer::kBackLayer, 1);
  // The larger number places the front layer over the back one, so the two must keep this order.
  SortingLayer::Declare(SkyBuffer::kFrontLayer, 2);
  types.Add<Fog, Fogged, HouseType, LiteCycleController, LookAtCamera, MovingBackGround, MovingRoad, MovingSky,
            ObjectPoolManager, ObjectSpawner, PlaneForGround, SkySprite>();
}

}  // namespace Vyx::Arithmetic
