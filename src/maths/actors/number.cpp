/*
 * Describes the card's value to the type system, 1 unless set.
 */
#include "maths/actors/number.h"

#include "engine/core/type.h"

namespace Vyx::Arithmetic {

void Number::Describe(Type<Number>& type) { type.Field("_numberVal", &Number::_numberVal).Main("_numberVal"); }

}  // namespace Vyx::Arithmetic
