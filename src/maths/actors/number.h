// The value of a number card.
#pragma once

#include "foundation/scene_di/scene_object.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

class Number : public SceneObject {
 public:
  static void Describe(Type<Number>& type);

  int NumberVal() const { return _numberVal; }

 private:
  int _numberVal = 1;
};

}  // namespace Vyx::Arithmetic
