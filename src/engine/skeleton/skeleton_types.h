// Lets content name this folder's components.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterSkeletonTypes(TypeRegistry& types);

}  // namespace engine
