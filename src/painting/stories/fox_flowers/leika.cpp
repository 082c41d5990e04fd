/*
 * Pours water while the can is tilted past a limit, and passes on the news when drops enter the
 * trigger box.
 */
#include "painting/stories/fox_flowers/leika.h"

#include <cmath>

#include "engine/core/type.h"
#include "engine/scene/node.h"

namespace Tintwork {

void LeikaParticleTrigger::OnCreate() {
  Require<ParticleSystem>().entered.Connect(*this, [this](int) { _bowlReached.Raise(); });
}

void Leika::Describe(Type<Leika>& type) {
  type.Field("_rotationTransform", &Leika::_rotationTransform)
      .Field("_waterFallParticleSystem", &Leika::_waterFallParticleSystem)
      .Field("_waterFallRotationLimit", &Leika::_waterFallRotationLimit)
      .Field("_leikaParticleTrigger", &Leika::_leikaParticleTrigger);
}

void Leika::OnUpdate() {
  // remainder folds the angle into -180 to 180: 350 becomes -10, below the limit of 10, so a small
  // clockwise tilt doesn't pour; 400 becomes 40 and does.
  const float tilt = std::remainder(_rotationTransform->LocalAngle(), 360.f);
  _waterFallParticleSystem->emitting = tilt > _waterFallRotationLimit;
}

}  // namespace Tintwork
