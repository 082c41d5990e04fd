// The watering can. The scene's animation carries and tilts it, and it pours while it is tilted far enough.
#pragma once

#include "engine/render/particle_system.h"
#include "painting/names.h"

namespace Tintwork {

// On the water's node. Tells when drops come into the particle system's trigger box.
class LeikaParticleTrigger : public Component {
 public:
  Signal<>& BowlReached() { return _bowlReached; }

 protected:
  void OnCreate() override;

 private:
  Signal<> _bowlReached;
};

class Leika : public Component {
 public:
  static void Describe(Type<Leika>& type);

  Signal<>& BowlReached() const { return _leikaParticleTrigger->BowlReached(); }

 protected:
  void OnUpdate() override;

 private:
  Ref<Node> _rotationTransform;
  Ref<ParticleSystem> _waterFallParticleSystem;
  float _waterFallRotationLimit = 10;  // degrees, anticlockwise
  Ref<LeikaParticleTrigger> _leikaParticleTrigger;
};

}  // namespace Tintwork
