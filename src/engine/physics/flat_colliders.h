// The 2D colliders: shapes in the xy plane of their node.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

// The ray test works from the local outline alone, so a new flat shape has to supply just that.
class FlatCollider : public Collider {
 public:
  std::optional<float> Intersect(Vec3 origin, Vec3 direction) const override;
  std::optional<float> HalfDepth() const override { return std::nullopt; }
};

class RectCollider : public FlatCollider {
 public:
  static void Describe(Type<RectCollider>& type);

  // Full width and height, before the node's scale.
  Vec2 size{1};

 protected:
  Outline LocalOutline() const override { return Outline::Box(size); }
};

class CircleCollider : public FlatCollider {
 public:
  static void Describe(Type<CircleCollider>& type);

  float radius = 0.5f;

 protected:
  // The circle is a polygon here, so its edges run slightly inside the radius.
  Outline LocalOutline() const override { return Outline::Round(radius); }
};

class PolygonCollider : public FlatCollider {
 public:
  static void Describe(Type<PolygonCollider>& type);

  // In order around the shape; the last joins the first.
  std::vector<Vec2> points;

 protected:
  Outline LocalOutline() const override { return {points}; }
};

}  // namespace engine
