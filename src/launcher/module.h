// What the app needs of the launcher.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tovalinka {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace Tovalinka
