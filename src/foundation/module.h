// What the app needs of the foundation libraries.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Vyx::Engine {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace Vyx::Engine
