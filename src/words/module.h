// What the app needs of the word puzzle.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Vyx::Puzzle {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace Vyx::Puzzle
