// A shape that queries (physics.h), touches and triggers can find. Nothing falls or bounces.
// Flat and solid shapes share one world: rays hit both, and everything else sees their outlines along z.
#pragma once

#include <optional>

#include "engine/physics/outline.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

// For the components beside a collider: told once when another begins to overlap it, if either is a trigger.
class TriggerHandler {
 public:
  virtual ~TriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& other) = 0;
};

class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  // These are in the world, and hold for a disabled collider too.
  Outline WorldOutline() const;
  Rect Bounds() const { return WorldOutline().Bounds(); }
  bool Contains(Vec2 point) const { return WorldOutline().Contains(point); }
  // How many lengths of `direction` from `origin` the ray meets the shape.
  virtual std::optional<float> Intersect(Vec3 origin, Vec3 direction) const = 0;
  // Half its extent along the world's z; none for a flat one, which meets others at any depth.
  virtual std::optional<float> HalfDepth() const = 0;

  Vec3 center{0};
  bool trigger = false;
  int priority = 0;  // of several that a query finds the highest comes first, then the nearest, then the smallest

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Around `center`.
  virtual Outline LocalOutline() const = 0;
};

}  // namespace engine
