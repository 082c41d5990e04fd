/*
 * Eases the camera a little in each update towards a shared target point and size, which other
 * code sets through SetTarget and SetZoom. The update moves the view first and then zooms, and
 * both steps pull the centre back inside the map. Since this state is static, callers need no
 * instance to give a command.
 */
#include "atlas/map/camera_controller.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"

namespace Atlas {
namespace {

constexpr float kPinchFactor = 0.3f;

constexpr float SizeOf(CameraController::EZ command) { return static_cast<float>(command); }

}  // namespace

void CameraController::Describe(Type<CameraController>& type) { type.Field("Map", &CameraController::Map); }

void CameraController::SetTarget(Vec2 point, bool slow) {
  Target = Vec3(point, CAMERA_Z);
  CurrentLerpFactor = slow ? LERP_FACTOR_SLOW : LERP_FACTOR;
}

void CameraController::SetZoom(EZ command, float factor) {
  Zooming = true;
  CurrentZoomFactor = factor;
  // A smaller size is a closer view, so Inc subtracts: from 11 it gives 8, and once more gives 5,
  // which the clamp raises to 7.
  switch (command) {
    case EZ::Dec:
      Zoom += ZOOM_INC_STEP;
      break;
    case EZ::Inc:
      Zoom -= ZOOM_INC_STEP;
      break;
    case EZ::Delta:
      // The exchange empties the pinch as it is read, so one spread counts once: a spread of 10
      // takes 3 off the size.
      Zoom -= std::exchange(DeltaZoom, 0) * kPinchFactor;
      break;
    case EZ::None:
      return;
    default:
      // A named size skips the clamp, since AfterOpening (15) and Opening (55) lie beyond the
      // limit of 14.
      Zoom = SizeOf(command);
      return;
  }
  ClampZoom();
}

void CameraController::ClampZoom() { Zoom = std::clamp(Zoom, SizeOf(EZ::Max), SizeOf(EZ::Min)); }

void CameraController::OnCreate() {
  Instance = this;
  Cam = Camera::Main();
  CamT = Cam->GetNode();
  AspectRatio = ScreenSize().x / ScreenSize().y;
  SetTarget(ViewCentre());
  Zoom = SizeOf(EZ::AfterOpening);
  CurrentZoomFactor = ZOOM_FACTOR;
  Zooming = false;
}

void CameraController::OnUpdate() {
  if (glm::distance(ViewCentre(), Vec2(Target)) > TARGET_EPS) MoveTowardsTarget();
  Zooming = Zooming && std::abs(Cam->orthographicSize - Zoom) > TARGET_EPS;
  if (Zooming) ZoomIter();
}

void CameraController::MoveTowardsTarget() const {
  CamT->SetPosition(Lerp(CamT->Position(), Target, CurrentLerpFactor * DeltaTime()));
  ClampView();
}

void CameraController::ZoomIter() const {
  Cam->orthographicSize = Lerp(Cam->orthographicSize, Zoom, CurrentZoomFactor * DeltaTime());
  // The opening shows more than the map.
  if (Zoom < SizeOf(EZ::AfterOpening)) ClampView();
}

std::pair<Vec2, Vec2> CameraController::CentreLimits(const Rect& map, float size, float aspectRatio) {
  const Vec2 half = Vec2(aspectRatio, 1) * size;
  return {map.Min() + half, map.Max() - half};
}

Vec2 CameraController::Clamped(Vec2 centre) {
  const auto [lowest, highest] = CentreLimits(Instance->Map->Bounds(), Cam->orthographicSize, AspectRatio);
  // Not glm::clamp, since the two limits may cross.
  return glm::max(lowest, glm::min(centre, highest));
}

// Target itself may lie outside the map, where the view can never reach it, so the distance is
// taken to its clamped place.
bool CameraController::AtRest() { return !Zooming && glm::distance(ViewCentre(), Clamped(Target)) <= TARGET_EPS; }

void CameraController::ClampView() const { CamT->SetPosition(Vec3(Clamped(ViewCentre()), CAMERA_Z)); }

}  // namespace Atlas
