// The components and state-machine actions of the maths game's screen.
#pragma once

#include "engine/core/type.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

void RegisterUiTypes(TypeRegistry& types);

}  // namespace Vyx::Arithmetic
