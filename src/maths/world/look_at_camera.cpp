#include "maths/world/look_at_camera.h"

#include "engine/render/camera.h"

namespace Vyx::Arithmetic {

void LookAtCamera::OnUpdate() {
  const auto camera = Camera::Main();
  if (!camera) return;
  const Vec3 towards = camera->GetNode().Position() - GetNode().Position();
  if (towards.x == 0 && towards.z == 0) return;  // straight above, no turn keeps the node upright
  GetNode().SetRotation(glm::quatLookAtLH(glm::normalize(towards), Vec3(0, 1, 0)));
}

}  // namespace Vyx::Arithmetic
