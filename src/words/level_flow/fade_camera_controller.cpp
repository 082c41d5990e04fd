/*
 * Finds its camera once at creation, so that StartFade can switch on that camera's node before
 * tweening its view size.
 */
#include "words/level_flow/fade_camera_controller.h"

#include "engine/tween/tween.h"

namespace Vyx::Puzzle {

void FadeCameraController::OnCreate() {
  SceneObject::OnCreate();
  _camera = GetNode().GetInChildren<Camera>(true);
}

void FadeCameraController::StartFade(std::function<void()> callback) const {
  _camera->GetNode().SetActive(true);
  TweenField(*_camera, _camera->orthographicSize, 2, 2).OnComplete(std::move(callback));
}

}  // namespace Vyx::Puzzle
