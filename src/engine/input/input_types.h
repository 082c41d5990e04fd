// Lets content name the input components.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& types);

}  // namespace engine
