// The celebration at the end of a level.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

class ParticleController : public SceneObject {
 public:
  static void Describe(Type<ParticleController>& type);

  void Play();
  Task<> Stop(Ref<Node> particle) const;

 private:
  std::vector<Ref<Node>> _particles;
  int _destroyTime = 5;
};

}  // namespace Vyx::Arithmetic
