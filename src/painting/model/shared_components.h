// The components that both the Painting and the UI pool hold.
#pragma once

#include "engine/scene/node.h"
#include "painting/names.h"

namespace engine {
class Animator;
class Camera;
class UiRect;
}  // namespace engine

namespace Tintwork {

struct AnimatorComponent {
  Ref<engine::Animator> Animator;
};
struct CameraComponent {
  Ref<engine::Camera> Camera;
};
struct RectTransformComponent {
  // Empty for a node that is not a part of the interface.
  Ref<UiRect> RectTransform() const;

  Ref<Node> Transform;
};
// The pool's DestroySystem removes the entity, so the rest of the pass can still read it.
struct DestroyComponent {};
struct ReadyForCompletedComponent {};
// On an outline or a step that is done; in the UI pool, a press of the finish button.
struct StepCompleted {};
// The tick after which a ready outline completes.
struct TargetTickComponent {
  int64_t TargetTick = 0;
};

}  // namespace Tintwork
