// The components of the actors, with their sound, their dragging and the places where they stand.
#pragma once

#include "engine/core/type.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

void RegisterActorTypes(TypeRegistry& types);

}  // namespace Vyx::Arithmetic
