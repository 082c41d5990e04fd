// The components of the riding world.
#pragma once

#include "engine/core/type.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

void RegisterWorldTypes(TypeRegistry& types);

}  // namespace Vyx::Arithmetic
