/*
 * Hands the one shared type registry to the engine and then to each module, which adds its own
 * types to it; Start runs this before it mounts the resources and asks for a scene that may name
 * them.
 */
#include "app/app_types.h"

#include "atlas/module.h"
#include "engine/core/type.h"
#include "engine/engine_types.h"
#include "foundation/module.h"
#include "launcher/module.h"
#include "maths/module.h"
#include "maths/toolkit/module.h"
#include "painting/module.h"
#include "promotion/module.h"
#include "words/module.h"

namespace app {

void RegisterAllTypes() {
  auto& types = engine::TypeRegistry::Instance();
  engine::RegisterEngineTypes(types);
  Vyx::Engine::RegisterTypes(types);
  Promotion::RegisterTypes(types);
  Tovalinka::RegisterTypes(types);
  Tintwork::RegisterTypes(types);
  Vyx::Toolkit::RegisterTypes(types);
  Vyx::Arithmetic::RegisterTypes(types);
  Vyx::Puzzle::RegisterTypes(types);
  Atlas::RegisterTypes(types);
}

}  // namespace app
