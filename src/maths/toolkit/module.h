// What the app needs of the mini-game toolkit.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Vyx::Toolkit {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace Vyx::Toolkit
