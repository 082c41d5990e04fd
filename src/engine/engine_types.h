// Registers the engine's own components and actions.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
