// The actions through which the state machines of the screen and its popups reach the game.
#pragma once

#include "engine/core/type.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

void RegisterUiActions(TypeRegistry& types);

}  // namespace Vyx::Arithmetic
