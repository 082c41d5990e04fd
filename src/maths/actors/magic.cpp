/*
 * Runs the puff's animation and makes a change to the left pan at the moment it is hidden best.
 * The public calls differ only in delay and in the change they pass; Conjure does the waiting.
 */
#include "maths/actors/magic.h"

#include "engine/core/type.h"
#include "maths/actors/random_delay_extension.h"
#include "maths/audio/sound.h"
#include "maths/game/left_scale_slot.h"

namespace Vyx::Arithmetic {

void Magic::Describe(Type<Magic>& type) { type.Inject("LeftScaleSlot", &Magic::LeftScaleSlot); }

void Magic::PlayMagicSound() { SoundExtensions::Play(Sound::Particles); }

Task<> Magic::Appear(Ref<Number> number, float delay) {
  return Delayed(delay, MakeSum([this, number] { LeftScaleSlot->RevealNumber(*number); }));
}

Task<> Magic::Disappear(float delay) {
  return Delayed(delay, Conjure(StateType::DisappearEnd, [this] { LeftScaleSlot->RemoveNumbers(); }));
}

Task<> Magic::AppearSign(bool plus) {
  return MakeSum([this, plus] { LeftScaleSlot->SetSignActive(plus, true); });
}

Task<> Magic::MakeSum(std::function<void()> onMagic) { return Conjure(StateType::AppearEnd, std::move(onMagic)); }

// Raises the flag, plays the sound, applies the change on entering the climax state, and ends on
// leaving it. The climax also chooses the flag: AppearEnd appears, the only other one passed,
// DisappearEnd, disappears.
Task<> Magic::Conjure(StateType climax, std::function<void()> change) const {
  if (climax == StateType::AppearEnd) {
    Controller().Appear();
  } else {
    Controller().Disappear();
  }
  PlayMagicSound();
  co_await Entered(climax);
  change();
  co_await Exited(climax);
}

}  // namespace Vyx::Arithmetic
