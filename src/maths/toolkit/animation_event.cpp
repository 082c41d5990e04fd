/*
 * Plays and stops the event's sound at TargetObject; with the name "None" both calls do nothing.
 */
#include "maths/toolkit/animation_event.h"

#include "engine/audio/mixer.h"

namespace Vyx::Toolkit {

void SoundAnimationEvent::Execute() {
  if (Sound != "None") Use<Mixer>().Play(Sound, {.at = TargetObject});
}

void SoundAnimationEvent::StopSound() const {
  if (Sound != "None") Use<Mixer>().StopAt(Sound, TargetObject.Get());
}

}  // namespace Vyx::Toolkit
