/*
 * Breaks shapes down into lines and triangles for immediate drawing. Outlines end in Line, through
 * PolyLine or directly, and fills end in Polygon. Both ask Pen for the current colour, material
 * and duration, so a changed field or renderer type affects only later calls. The collider methods
 * work out a pose from the collider's node and then use the plain shapes.
 */
#include "foundation/engine_support/debug_utils/debug_draw.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"
#include "foundation/generic/unsupported.h"

namespace Vyx::Engine::DebugUtils {

namespace {

constexpr Vec3 kX{1, 0, 0};
constexpr Vec3 kY{0, 1, 0};
constexpr Vec3 kZ{0, 0, 1};

Quat QuarterTurn(Vec3 axis) { return glm::angleAxis(kPi / 2, axis); }

// On the unit circle, `step` of `steps` along a whole turn.
Vec3 Around(int step, int steps) {
  // With 4 steps the points are (1, 0), (0, 1), (-1, 0) and (0, -1). Step `steps` comes back to
  // the start.
  const float angle = 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
  return {std::cos(angle), std::sin(angle), 0};
}

// The shift by z happens before the rotation, so it follows the shape's own z axis.
DebugDraw::Points Placed(Vec3 position, Quat rotation, const Rect& rect, float z = 0) {
  DebugDraw::Points points;
  for (const Vec3 corner : CornersOf(rect)) points.push_back(position + rotation * (corner + kZ * z));
  return points;
}

// From a capsule's centre to the centre of a cap.
float Reach(float radius, float height) { return std::max(0.f, height / 2 - radius); }

Vec3 CenterOf(const Collider& collider) {
  // The offset is in the node's frame. With the node turned a quarter about z, a centre of (1, 0,
  // 0) lies one unit along world y.
  return collider.GetNode().Position() + collider.GetNode().Rotation() * collider.center;
}

std::shared_ptr<Material> MaterialOf(std::string_view shaderName) {
  auto shader = Shader::Find(shaderName);
  // Each fallback applies only when the one before finds nothing.
  if (!shader) shader = Shader::Find("Legacy Shaders/Diffuse");
  return std::make_shared<Material>(shader ? shader : Shader::Default());
}

}  // namespace

void DebugDrawSettings::Describe(Type<DebugDrawSettings>& type) {
  type.Field("Shader", &DebugDrawSettings::Shader).Field("Material", &DebugDrawSettings::Material);
}

DebugDraw::DebugDraw() {
  // Looked up only during construction, so settings that appear later have no effect.
  const auto settings = FindFirst<DebugDrawSettings>();
  if (settings && (settings->Material || settings->Shader)) {
    _glRenderersMaterialZTest = settings->Material ? settings->Material : std::make_shared<Material>(settings->Shader);
    // Both members share one material here, so DepthTest makes no difference once settings supply
    // it.
    _glRenderersMaterialNoZTest = _glRenderersMaterialZTest;
  } else {
    _glRenderersMaterialZTest = MaterialOf("Debug/Draw3D ZTest");
    _glRenderersMaterialNoZTest = MaterialOf("Debug/Draw3D No ZTest");
  }
}

void DebugDraw::SetRendererType(RendererType rendererType) {
  // A number cast from outside the enumeration is ignored and the previous type stays.
  if (rendererType >= RendererType::GL && rendererType <= RendererType::GIZMO) _rendererType = rendererType;
}

Immediate::Pen DebugDraw::Pen() const {
  // Duration counts only for DEBUG; the other types pass 0.
  return {Color, DepthTest ? _glRenderersMaterialZTest : _glRenderersMaterialNoZTest,
          _rendererType == RendererType::GL2D, _rendererType == RendererType::DEBUG ? Duration : 0};
}

void DebugDraw::PolyLine(const Points& points, bool closed) const {
  if (points.size() < 2) return LogWarning("DebugDraw::PolyLine: Not enough points: {}", points.size());
  for (size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i]);
  // With two points the closing line would only retrace the first.
  if (closed && points.size() > 2) Line(points.back(), points.front());
}

void DebugDraw::Polygon(const Points& points) const {
  // Comes before the renderer check, so one or two points work with every type. A single point
  // gives a line of no length.
  if (points.size() == 1 || points.size() == 2) return Line(points.front(), points.back());
  // Relies on the order of RendererType, where the types without fills come last.
  if (_rendererType >= RendererType::DEBUG) throw NotImplementedError("This renderer draws only lines");
  // A fan of n points has n - 2 triangles, so a circle of 16 edges takes 14. An empty list draws
  // nothing.
  for (size_t i = 2; i < points.size(); ++i) Use<Immediate>().Triangle(points[0], points[i - 1], points[i], Pen());
}

DebugDraw::Points DebugDraw::CirclePoints(Vec3 position, Quat rotation, float radius) const {
  Points points;
  for (int i = 0; i < EdgeCount; ++i) points.push_back(position + rotation * Around(i, EdgeCount) * radius);
  return points;
}

void DebugDraw::StarFilled(Vec3 position, Quat rotation, float minRadius, float maxRadius) const {
  // With 0 edges the angle below would be 0 / 0.
  if (EdgeCount < 1) return;
  Points points{position};
  // The centre comes first, because a star is not convex and its fan must start there. Outer and
  // inner points alternate, and `<=` repeats the first one to close the shape: 5 edges give 11 rim
  // points and 10 triangles.
  for (int i = 0; i <= 2 * EdgeCount; ++i) {
    points.push_back(position + rotation * Around(i, 2 * EdgeCount) * (i % 2 == 0 ? maxRadius : minRadius));
  }
  Polygon(points);
}

void DebugDraw::Rectangle(Vec3 position, Quat rotation, const Rect& rect) const {
  PolyLine(Placed(position, rotation, rect), true);
}

void DebugDraw::RectangleFilled(Vec3 position, Quat rotation, const Rect& rect) const {
  Polygon(Placed(position, rotation, rect));
}

void DebugDraw::Box(Vec3 position, Quat rotation, const Bounds& bounds) const {
  const Rect face = Rect::Between(bounds.min, bounds.max);
  const Points back = Placed(position, rotation, face, bounds.max.z);
  const Points front = Placed(position, rotation, face, bounds.min.z);
  PolyLine(back, true);
  PolyLine(front, true);
  // Both faces list their corners in the same order, so equal indexes are joined by an edge along
  // z.
  for (size_t k = 0; k < back.size(); ++k) Line(back[k], front[k]);
}

void DebugDraw::BoxCollider(const engine::BoxCollider& collider) const {
  const Node& node = collider.GetNode();
  // A size of 2 with a local scale of 3 gives a half of 3. The box is built in the node's frame,
  // and Box then turns it.
  const Vec3 half = collider.size * node.LocalScale() / 2.f;
  Box(node.Position(), node.Rotation(), {collider.center - half, collider.center + half});
}

void DebugDraw::Sphere(Vec3 position, Quat rotation, float radius) const {
  // The turns act in the sphere's own frame and give circles in its xy, yz and xz planes.
  for (const Quat turn : {kNoRotation, QuarterTurn(kY), QuarterTurn(kX)}) Circle(position, rotation * turn, radius);
}

void DebugDraw::SphereCollider(const engine::SphereCollider& collider) const {
  Sphere(CenterOf(collider), collider.GetNode().Rotation(), collider.radius);
}

void DebugDraw::CapsuleProjection(Vec3 position, Quat rotation, float radius, float height) const {
  // 16 edges give 9 points for each cap and 18 in all.
  const int perCap = EdgeCount / 2 + 1;
  // Radius 1 and height 4 put the cap centres 1 above and below the middle. A height of at most
  // twice the radius gives 0, and the outline becomes a circle.
  const Vec3 up = kY * Reach(radius, height);
  Points points;
  for (int k = 0; k < 2 * perCap; ++k) {
    // The first half of the turn is shifted up and the second half down. The lines that join the
    // halves form the sides.
    points.push_back(position + rotation * (Around(k, 2 * perCap) * radius + (k < perCap ? up : -up)));
  }
  PolyLine(points, true);
}

void DebugDraw::Capsule(Vec3 position, Quat rotation, float radius, float height, int direction) const {
  // The outline is built along y. A quarter turn about z lays it along x, and one about x lays it
  // along z.
  const Quat axis = direction == 1 ? rotation : rotation * QuarterTurn(direction < 1 ? kZ : kX);
  CapsuleProjection(position, axis, radius, height);
  // Turned about the capsule's own axis, for a second outline at right angles to the first.
  CapsuleProjection(position, axis * QuarterTurn(kY), radius, height);
  const Vec3 up = axis * kY * Reach(radius, height);
  // The two circles lie across the axis, at the centres of the caps.
  Circle(position + up, axis * QuarterTurn(kX), radius);
  Circle(position - up, axis * QuarterTurn(kX), radius);
}

void DebugDraw::VertCapsule(Vec3 from, Vec3 to, float radius) const {
  // The distance is the whole height, caps included: from y 0 to y 4 with radius 1, the cap
  // centres are at y 1 and 3.
  Capsule((from + to) / 2.f, kNoRotation, radius, glm::distance(from, to), 1);
}

void DebugDraw::CapsuleCollider(const engine::CapsuleCollider& collider) const {
  Capsule(CenterOf(collider), collider.GetNode().Rotation(), collider.radius, collider.height, collider.axis);
}

void DebugDraw::Cross(Vec3 position, Quat rotation, float halfsize) const {
  for (const Vec3 axis : {kZ, -kX, kY})
    Line(position - rotation * axis * halfsize, position + rotation * axis * halfsize);
}

}  // namespace Vyx::Engine::DebugUtils
