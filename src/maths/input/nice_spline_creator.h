// Lengthens a path, one point at a time.
#pragma once

#include "engine/physics/spline.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

class NiceSplineCreator : public SceneObject {
 public:
  static void Describe(Type<NiceSplineCreator>& type);

  void CreateAndRun(Vec3 position) const { _spline->AddPoint(position); }

 private:
  Ref<Spline> _spline;
};

}  // namespace Vyx::Arithmetic
