// Lines and shapes for looking at what code does. A flat shape lies in the xy plane of its position and rotation.
#pragma once

#include "engine/physics/solid_colliders.h"
#include "engine/render/immediate.h"
#include "engine/render/material.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine::DebugUtils {

// Supplies what DebugDraw draws with. The material wins over the shader.
class DebugDrawSettings : public Component {
 public:
  static void Describe(Type<DebugDrawSettings>& type);

  std::shared_ptr<const engine::Shader> Shader;
  std::shared_ptr<engine::Material> Material;
};

class DebugDraw : public Service {
 public:
  // GL2D takes screen pixels, and DEBUG lines stay for Duration. DEBUG and GIZMO throw NotImplementedError for a fill.
  enum class RendererType { GL, GL2D, DEBUG, GIZMO };
  using Points = std::vector<Vec3>;

  struct Bounds {
    Vec3 min;
    Vec3 max;
  };

  DebugDraw();
  static DebugDraw& Instance() { return Use<DebugDraw>(); }

  void SetRendererType(RendererType rendererType);

  void Line(Vec3 start, Vec3 end) const { Use<Immediate>().Line(start, end, Pen()); }
  void PolyLine(const Points& points, bool closed) const;
  // A fan around the first point.
  void Polygon(const Points& points) const;
  void Circle(Vec3 position, Quat rotation, float radius) const {
    PolyLine(CirclePoints(position, rotation, radius), true);
  }
  void CircleFilled(Vec3 position, Quat rotation, float radius) const {
    Polygon(CirclePoints(position, rotation, radius));
  }
  void StarFilled(Vec3 position, Quat rotation, float minRadius, float maxRadius) const;
  void Rectangle(Vec3 position, Quat rotation, const Rect& rect) const;
  void RectangleFilled(Vec3 position, Quat rotation, const Rect& rect) const;
  void Box(Vec3 position, Quat rotation, const Bounds& bounds) const;
  void BoxCollider(const engine::BoxCollider& collider) const;
  void Sphere(Vec3 position, Quat rotation, float radius) const;
  void SphereCollider(const engine::SphereCollider& collider) const;
  void CapsuleProjection(Vec3 position, Quat rotation, float radius, float height) const;
  // `direction` is 0 for x, 1 for y and 2 for z.
  void Capsule(Vec3 position, Quat rotation, float radius, float height, int direction) const;
  // Always upright.
  void VertCapsule(Vec3 from, Vec3 to, float radius) const;
  void CapsuleCollider(const engine::CapsuleCollider& collider) const;
  void Cross(Vec3 position, Quat rotation, float halfsize) const;

  engine::Color Color;
  int EdgeCount = 16;
  float Duration = 0.1f;
  bool DepthTest = true;  // chooses the material; the screen has no depth of its own

 private:
  Immediate::Pen Pen() const;
  Points CirclePoints(Vec3 position, Quat rotation, float radius) const;

  RendererType _rendererType = RendererType::GL;
  std::shared_ptr<Material> _glRenderersMaterialZTest;
  std::shared_ptr<Material> _glRenderersMaterialNoZTest;
};

}  // namespace Vyx::Engine::DebugUtils
