// Moves the camera from its resting place down to the play area when the parts leave the chest.
#pragma once

#include "engine/core/task.h"
#include "engine/render/camera.h"
#include "foundation/scene_di/scene_object.h"
#include "words/level_flow/restartable.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class CameraController : public SceneObject, public IRestartable {
 public:
  static void Describe(Type<CameraController>& type);

  // For the next two seconds DoStartMove is ignored.
  void Init();
  void DoStartMove() const;
  void OnRestart() override;

 private:
  Ref<Node> _startPosition;   // during play
  Ref<Node> _finishPosition;  // at rest
  Ref<Camera> _camera;
  float _speed = 1.8f;
  bool _startBlock = true;
  ScopedTask _unblock;
};

// Keeps the width in view the same on every screen, unless that would show less than minHeight: a screen wider than
// that shows more at the sides instead, which the scenery has to reach.
class CameraScaler : public Component {
 public:
  static void Describe(Type<CameraScaler>& type);

  int targetWidth = 1136;
  int minHeight = 0;
  float pixelsToUniits = 80;

 protected:
  void OnUpdate() override;
};

}  // namespace Vyx::Puzzle
