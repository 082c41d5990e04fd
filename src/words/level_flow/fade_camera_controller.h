// A second camera that zooms in on the play field.
#pragma once

#include <functional>

#include "engine/render/camera.h"
#include "foundation/scene_di/scene_object.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class FadeCameraController : public SceneObject {
 public:
  void StartFade(std::function<void()> callback) const;

 protected:
  void OnCreate() override;

 private:
  Ref<Camera> _camera;
};

}  // namespace Vyx::Puzzle
