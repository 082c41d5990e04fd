/*
 * Registers `_spline` by name; CreateAndRun adds its points to that spline.
 */
#include "maths/input/nice_spline_creator.h"

#include "engine/core/type.h"

namespace Vyx::Arithmetic {

void NiceSplineCreator::Describe(Type<NiceSplineCreator>& type) { type.Field("_spline", &NiceSplineCreator::_spline); }

}  // namespace Vyx::Arithmetic
