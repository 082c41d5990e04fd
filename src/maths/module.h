// What the app needs of the maths game.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Vyx::Arithmetic {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace Vyx::Arithmetic
