// Eases the camera towards a point and a zoom, and keeps the view inside the map. Sizes are half the view's height.
#pragma once

#include "atlas/names.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace Atlas {

class CameraController : public Component {
 public:
  // A zoom command: the negative ones are relative, and the positive ones are sizes.
  enum class EZ { Dec = -4, Inc, Delta, None, Max = 7, Mid = 11, Min = 14, AfterOpening = 15, Opening = 55 };

  static constexpr float ZOOM_INC_STEP = 3;
  static constexpr float ZOOM_FACTOR = 2;
  static constexpr float LERP_FACTOR = 10;
  static constexpr float LERP_FACTOR_SLOW = 1;
  static constexpr float TARGET_EPS = 0.01f;
  static constexpr float CAMERA_Z = -255;

  static void Describe(Type<CameraController>& type);

  static void SetTarget(Vec2 point, bool slow = false);
  static void SetZoom(EZ command, float factor = ZOOM_FACTOR);
  static void StopMoving() { Target = CamT->Position(); }
  static void ClampZoom();
  static Vec2 ViewCentre() { return CamT->Position(); }
  // Neither zooming nor moving: at its target, or held short of it by the map's edge.
  static bool AtRest();
  // The lowest and the highest point at which the view's centre may lie, at this size on a screen of this shape. On a
  // screen wider than the map, they cross.
  static std::pair<Vec2, Vec2> CentreLimits(const Rect& map, float size, float aspectRatio);
  // The nearest point to this one at which the view's centre may lie at the present size.
  static Vec2 Clamped(Vec2 centre);

  static inline Ref<CameraController> Instance;
  static inline Ref<Camera> Cam;
  static inline Ref<Node> CamT;
  static inline Vec3 Target{0};
  static inline float Zoom = 0;       // the size being eased towards
  static inline float DeltaZoom = 0;  // a pinch that waits for the command Delta
  static inline float AspectRatio = 1;
  static inline float CurrentLerpFactor = LERP_FACTOR;
  static inline float CurrentZoomFactor = ZOOM_FACTOR;
  static inline bool Zooming = false;

  Ref<Collider> Map;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void MoveTowardsTarget() const;
  void ZoomIter() const;
  void ClampView() const;
};

}  // namespace Atlas
