// What the app needs of the banner and statistics modules.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Promotion {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace Promotion
