// The 3D colliders. Rays meet them exactly; their outlines assume that they are turned about z only.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SolidCollider : public Collider {
 public:
  std::optional<float> Intersect(Vec3 origin, Vec3 direction) const override;
  std::optional<float> HalfDepth() const override { return std::abs(LocalHalfDepth() * GetNode().Scale().z); }

 protected:
  // The ray is in the node's space, from `center`. One that starts inside hits at once.
  virtual std::optional<float> IntersectLocal(Vec3 origin, Vec3 direction) const = 0;
  virtual float LocalHalfDepth() const = 0;
};

class BoxCollider : public SolidCollider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec3 size{1};

 protected:
  Outline LocalOutline() const override { return Outline::Box(size); }
  std::optional<float> IntersectLocal(Vec3 origin, Vec3 direction) const override;
  float LocalHalfDepth() const override { return size.z / 2; }
};

class SphereCollider : public SolidCollider {
 public:
  static void Describe(Type<SphereCollider>& type);

  float radius = 0.5f;

 protected:
  Outline LocalOutline() const override { return Outline::Round(radius); }
  std::optional<float> IntersectLocal(Vec3 origin, Vec3 direction) const override;
  float LocalHalfDepth() const override { return radius; }
};

class CapsuleCollider : public SolidCollider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  float radius = 0.5f;
  float height = 2;  // end to end
  int axis = 1;      // 0 is x, 1 is y and 2 is z

 protected:
  Outline LocalOutline() const override { return Outline::Round(radius, Reach()); }
  std::optional<float> IntersectLocal(Vec3 origin, Vec3 direction) const override;
  float LocalHalfDepth() const override { return radius + Reach().z; }

 private:
  // From the centre to the centre of one cap.
  Vec3 Reach() const;
};

}  // namespace engine
