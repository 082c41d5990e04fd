// Queries over the enabled colliders, and the watch on triggers. Where several are found, Collider::priority says which
// comes first.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/roster.h"
#include "engine/core/service.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace engine {

class Camera;

class Physics : public Service {
 public:
  void OnPhase(Phase phase) override;

  Roster<Collider> colliders;

 private:
  using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

  std::vector<Pair> FindContacts();

  std::vector<Pair> _contacts;
};

// These look along z, at any depth. Each gives an empty Ref when it finds nothing.
Ref<Collider> ColliderAt(Vec2 point, LayerMask layers = {});
// Of equal priorities, the collider nearest to the circle's centre.
Ref<Collider> ColliderInCircle(Vec2 center, float radius, LayerMask layers = {});
std::vector<Ref<Collider>> CollidersInCircle(Vec2 center, float radius, LayerMask layers = {});

Ref<Collider> ColliderOnRay(Vec3 origin, Vec3 direction, LayerMask layers = {});
std::vector<Ref<Collider>> CollidersOnRay(Vec3 origin, Vec3 direction, LayerMask layers = {});

// What is seen at a screen point, through each collider's own camera.
std::vector<Ref<Collider>> CollidersOnScreenAt(Vec2 screenPoint, LayerMask layers = {});
// The main camera if it shows the node's layer, else the last drawn of the screen's cameras that does.
Ref<Camera> CameraSeeing(const Node& node);

}  // namespace engine
