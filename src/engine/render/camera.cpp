/*
 * Turns a camera's node and lens settings into a projection, and converts points between the
 * world, its viewport and its target's pixels. Enabled cameras list themselves in Graphics, where
 * All and Main find them. The conversions share HalfView for the lens and PixelArea for the
 * rectangle, so they agree with what is drawn.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/views.h"

namespace engine {

void Camera::Describe(Type<Camera>& type) {
  type.Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearPlane", &Camera::nearPlane)
      .Field("farPlane", &Camera::farPlane)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("viewport", &Camera::viewport)
      .Field("clear", &Camera::clear)
      .Field("background", &Camera::background)
      // So that other components find the main camera when they are created.
      .Order(-10000);
}

void Camera::OnEnable() { Use<Graphics>()._cameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(Use<Graphics>()._cameras, this); }

std::vector<Ref<Camera>> Camera::All() {
  auto cameras = Use<Graphics>()._cameras;
  // Works on a copy, so the shared list keeps its entries and order. Cameras of equal depth stay
  // in the order they were enabled.
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera || camera->IsDestroyed(); });
  std::stable_sort(cameras.begin(), cameras.end(), [](const auto& a, const auto& b) { return a->depth < b->depth; });
  return cameras;
}

Ref<Camera> Camera::Main() {
  Ref<Camera> first;
  for (const auto& camera : All()) {
    // The tag wins even for a camera that draws into a texture; the fallback takes only one
    // without a target.
    if (camera->GetNode().tag == "MainCamera") return camera;
    if (!first && !camera->target) first = camera;
  }
  return first;
}

void Camera::Render() {
  if (target) Gpu::Instance().Draw(ViewOf(*this), *target);
}

// Needs a target. The revision is read after drawing, so only a later change to the texture forces
// another draw of the same view.
void Camera::Refresh() {
  const DrawList view = ViewOf(*this);
  const uint64_t signature = view.Signature();
  if (signature == _drawnSignature && target->Revision() == _drawnRevision) return;
  Gpu::Instance().Draw(view, *target);
  _drawnSignature = signature;
  _drawnRevision = target->Revision();
}

IVec2 Camera::TargetSize() const { return target ? target->Size() : CurrentDevice().screenSize; }

PixelRect Camera::PixelArea() const {
  const Vec2 size = TargetSize();
  return PixelRect::Nearest(Rect::Between(viewport.Min() * size, viewport.Max() * size));
}

float Camera::Aspect() const {
  const Vec2 size = PixelArea().Size();
  // An empty area counts as square, which avoids a division by zero.
  return size.x > 0 && size.y > 0 ? size.x / size.y : 1;
}

Vec2 Camera::HalfView(float distance) const {
  const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {height * Aspect(), height};
}

// A camera's scale changes nothing, here or below.
Mat4 Camera::WorldToClip() const {
  // The lower limit keeps a view of no size from dividing by zero in the projection.
  const Vec2 half = glm::max(HalfView(nearPlane), 1e-6f);
  const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                       : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
  return glm::translate(projection * glm::mat4_cast(glm::inverse(GetNode().Rotation())), -GetNode().Position());
}

float Camera::DistanceTo(Vec3 point) const {
  return glm::dot(point - GetNode().Position(), GetNode().Rotation() * Vec3(0, 0, 1));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
  const Vec2 half = HalfView(seen.z);
  // In perspective the view shrinks to nothing at distance 0, so such a point is put in the
  // middle.
  return {half.y == 0 ? Vec2(0.5f) : Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  return GetNode().Position() + GetNode().Rotation() * Vec3((Vec2(point) * 2.f - 1.f) * HalfView(point.z), point.z);
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
  const Rect area = PixelArea().ToRect();
  return {area.Min() + Vec2(point) * area.Size(), point.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
  const Rect area = PixelArea().ToRect();
  return {(Vec2(point) - area.Min()) / glm::max(area.Size(), 1.f), point.z};
}

Ray Camera::ScreenRay(Vec2 point) const {
  // The view's growth per unit of distance: nothing when orthographic, so all those rays run
  // straight ahead.
  const Vec2 slope = (Vec2(ScreenToViewport({point, 0})) * 2.f - 1.f) * (HalfView(1) - HalfView(0));
  return {ScreenToWorld({point, nearPlane}), GetNode().Rotation() * Normalized(Vec3(slope, 1))};
}

Vec3 Camera::ScreenToPlane(Vec2 point, float z) const {
  const Ray ray = ScreenRay(point);
  // A ray parallel to the plane never meets it, and keeps the x and y of its start.
  return {Vec2(ray.At(ray.direction.z == 0 ? 0 : (z - ray.origin.z) / ray.direction.z)), z};
}

}  // namespace engine
