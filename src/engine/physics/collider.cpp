/*
 * Carries a subclass's outline from around the center into the world, and keeps the collider
 * listed with Physics while it is enabled.
 */
#include "engine/physics/collider.h"

#include "engine/core/type.h"
#include "engine/input/pointers.h"
#include "engine/physics/physics.h"

namespace engine {

void Collider::Describe(Type<Collider>& type) {
  type.Field("center", &Collider::center).Field("trigger", &Collider::trigger).Field("priority", &Collider::priority);
}

Outline Collider::WorldOutline() const {
  Outline outline = LocalOutline();
  for (Vec2& point : outline.points) point = GetNode().ToWorld(center + Vec3(point, 0));
  return outline;
}

void Collider::OnEnable() {
  // Asked for just so that the service exists and follows touches.
  Use<Pointers>();
  Use<Physics>().colliders.Add(*this);
}

void Collider::OnDisable() { Use<Physics>().colliders.Remove(*this); }

}  // namespace engine
