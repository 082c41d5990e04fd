/*
 * Calls the registration function of each engine folder in turn, and keeps no state of its own.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/mixer.h"
#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"
#include "engine/input/input_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/graphics.h"
#include "engine/skeleton/skeleton_types.h"
#include "engine/ui/ui_types.h"
#include "engine/video/video_player.h"

namespace engine {

// The registry is just passed on, so a new folder needs its include above and its call here.
void RegisterEngineTypes(TypeRegistry& types) {
  // One line for each folder.
  RegisterAnimationTypes(types);
  RegisterAudioTypes(types);
  RegisterFsmTypes(types);
  RegisterInputTypes(types);
  RegisterPhysicsTypes(types);
  RegisterSkeletonTypes(types);
  RegisterUiTypes(types);
  RegisterRenderTypes(types);
  RegisterVideoTypes(types);
}

}  // namespace engine
