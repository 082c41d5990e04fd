/*
 * Slides the camera between two marked positions and, separately, fits the main camera's view size
 * to the screen. Moves are refused before Init as well as just after it, while the fitting is
 * redone each frame.
 */
#include "words/play_field/camera_controller.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/tween/tween.h"

namespace Vyx::Puzzle {

void CameraController::Describe(Type<CameraController>& type) {
  type.Field("_startPosition", &CameraController::_startPosition)
      .Field("_finishPosition", &CameraController::_finishPosition)
      .Field("_camera", &CameraController::_camera)
      .Field("_speed", &CameraController::_speed);
}

void CameraController::Init() {
  _startBlock = true;
  _unblock = Start(*this, After(2, [this] { _startBlock = false; }));
}

void CameraController::DoStartMove() const {
  if (!_startBlock) TweenMove(_camera->GetNode(), _startPosition->Position(), _speed).BySpeed();
}

void CameraController::OnRestart() {
  // A move still under way would pull the camera off the position set next.
  KillTweens(_camera->GetNode());
  _camera->GetNode().SetPosition(_finishPosition->Position());
}

void CameraScaler::Describe(Type<CameraScaler>& type) {
  type.Field("targetWidth", &CameraScaler::targetWidth)
      .Field("minHeight", &CameraScaler::minHeight)
      .Field("pixelsToUniits", &CameraScaler::pixelsToUniits);
}

void CameraScaler::OnUpdate() {
  // With the default fields, a 2048 by 1536 screen gives 1136 / 2048 * 1536 = 852, and 852 / 80 /
  // 2 makes the size 5.325.
  const float height = std::max(std::nearbyint(static_cast<float>(targetWidth) / ScreenSize().x * ScreenSize().y),
                                static_cast<float>(minHeight));
  if (const auto camera = Camera::Main()) camera->orthographicSize = height / pixelsToUniits / 2;
}

}  // namespace Vyx::Puzzle
