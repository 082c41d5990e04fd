// What the app needs of the painting game.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tintwork {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace Tintwork
