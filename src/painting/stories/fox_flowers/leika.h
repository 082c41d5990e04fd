// The watering can. The scene's animation carries and tilts it, and it pours while it is tilted far enough.
#pragma once

#include "engine/render/particle_system.h"
#include "painting/names.h"

namespace Tintwork {

class Leika : public Component {
 public:
  static void Describe(Type<Leika>& type);

 protected:
  void OnUpdate() override;

 private:
  Ref<Node> _rotationTransform;
  Ref<ParticleSystem> _waterFallParticleSystem;
  float _waterFallRotationLimit = 10;  // degrees, anticlockwise
};

}  // namespace Tintwork
