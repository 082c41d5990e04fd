// The steps that the screens' state machine is written with. Content is their only user, so they stand in the source.
#pragma once

#include "engine/core/type_info.h"
#include "words/names.h"

namespace Vyx::Puzzle {

void RegisterActions(TypeRegistry& types);

}  // namespace Vyx::Puzzle
