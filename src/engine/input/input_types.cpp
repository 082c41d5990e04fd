/*
 * Hands the registry both component types in a single call and keeps no state itself.
 */
#include "engine/input/input_types.h"

#include "engine/core/type.h"
#include "engine/input/gestures.h"
#include "engine/input/pointer_trigger.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& types) { types.Add<Gestures, PointerTrigger>(); }

}  // namespace engine
