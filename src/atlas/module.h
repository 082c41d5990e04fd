// What the app needs of the animal atlas.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Atlas {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace Atlas
