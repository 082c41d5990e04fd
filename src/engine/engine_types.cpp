#include "engine/engine_types.h"

#include "engine/audio/mixer.h"
#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"
#include "engine/render/graphics.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
  // One line for each folder.
  RegisterAudioTypes(types);
  RegisterFsmTypes(types);
  RegisterRenderTypes(types);
}

}  // namespace engine
