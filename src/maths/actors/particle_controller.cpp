/*
 * Shows the celebration's particle nodes together and hides each after a fixed time.
 */
#include "maths/actors/particle_controller.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"

namespace Vyx::Arithmetic {

void ParticleController::Describe(Type<ParticleController>& type) {
  type.Field("_particles", &ParticleController::_particles).Field("_destroyTime", &ParticleController::_destroyTime);
}

// Returns at once; the stops run as tasks of this component, each waiting _destroyTime whole
// seconds, 5 by default.
void ParticleController::Play() {
  for (const auto& particle : _particles) particle->SetActive(true);
  for (const auto& particle : _particles) Start(*this, Stop(particle));
}

Task<> ParticleController::Stop(Ref<Node> particle) const {
  co_await Seconds(static_cast<float>(_destroyTime));
  particle->SetActive(false);
}

}  // namespace Vyx::Arithmetic
