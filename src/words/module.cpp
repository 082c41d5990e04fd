#include "words/module.h"

#include "engine/core/type.h"

namespace Vyx::Puzzle {

void RegisterTypes(engine::TypeRegistry& types) { types.Add<>(); }

}  // namespace Vyx::Puzzle
