/*
 * Adds the actor, animation, input and slot components to the type registry in one call, grouped
 * by the part they play. Add takes the types as template arguments, which is why their headers are
 * included here.
 */
#include "maths/actors/actor_types.h"

#include "maths/actors/helper.h"
#include "maths/actors/helper_with_numbers.h"
#include "maths/actors/magic.h"
#include "maths/actors/particle_controller.h"
#include "maths/actors/scale.h"
#include "maths/audio/music_controller.h"
#include "maths/game/left_scale_slot.h"
#include "maths/game/right_scale_slot.h"
#include "maths/input/gesture_controller.h"
#include "maths/input/nice_spline_creator.h"

namespace Vyx::Arithmetic {

void RegisterActorTypes(TypeRegistry& types) {
  types.Add<Animal, Helper, HelperAnimatedTakePut, HelperWithNumbers, Magic, MusicController, Number,
            ParticleController, Scale>();
  // HelperWNAnimationController and BaseAnimationController are not in the list, only classes
  // derived from them. A new kind of animated actor needs its own controller added here.
  types.Add<AnimalAnimationController, FaderNamedObservableTrigger, FoxAnimationController, MagicAnimationController,
            NamedObservableStateMachineTrigger, ScaleAnimationController, ScaleFaderAnimationController,
            TsipaAnimationController, TuchaAnimationController, VazozAnimationController>();
  types.Add<GestureController, MovableAnimal, MovableNumber, NiceSplineCreator, ObjectManipulator>();
  types.Add<HelperNumbersSlot, HelperSlot, LeftLandSlot, LeftScaleSlot, NumberSlot, NumberSoundLocalizer, RightLandSlot,
            RightScaleSlot, TenSlot>();
}

}  // namespace Vyx::Arithmetic
