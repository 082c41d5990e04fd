/*
 * Adds four animation types to the registry; a further one must join this list to be registered
 * here.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/play_animation.h"
#include "engine/core/type.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) { types.Add<Animator, ClipPlayer, PlayAnimation, StateSignals>(); }

}  // namespace engine
