#include "engine/engine_types.h"

#include "engine/audio/mixer.h"
#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"
#include "engine/input/input_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_types.h"
#include "engine/video/video_player.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
  // One line for each folder.
  RegisterAudioTypes(types);
  RegisterFsmTypes(types);
  RegisterInputTypes(types);
  RegisterPhysicsTypes(types);
  RegisterUiTypes(types);
  RegisterRenderTypes(types);
  RegisterVideoTypes(types);
}

}  // namespace engine
