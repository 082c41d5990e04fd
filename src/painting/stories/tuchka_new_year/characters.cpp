/*
 * Binds the fields of the cloud and the fir to names, and lets the cloud leave the animator for an
 * idle animation of her own.
 */
#include "painting/stories/tuchka_new_year/characters.h"

#include "engine/core/type.h"

namespace Tintwork {

void TuchkaCharacter::Describe(Type<TuchkaCharacter>& type) {
  type.Base<GenericCharacter>()
      .Field("Skeleton", &TuchkaCharacter::Skeleton)
      .Field("StartState", &TuchkaCharacter::StartState)
      .Field("IdleState", &TuchkaCharacter::IdleState)
      .Field("ShapochkaState", &TuchkaCharacter::ShapochkaState)
      .Field("FinalFrameState", &TuchkaCharacter::FinalFrameState)
      .Field("Jumping", &TuchkaCharacter::Jumping);
}

// OnStart left the skeleton following the animator, so the mode is changed before the idle state
// is set.
void TuchkaCharacter::StartIdle() {
  Skeleton->SetMode(Modes::Animation);
  Skeleton->SetAnimationState(IdleState, true);
}

void FirCharacter::Describe(Type<FirCharacter>& type) {
  type.Base<GenericCharacter>()
      .Field("Skeleton", &FirCharacter::Skeleton)
      .Field("StartState", &FirCharacter::StartState);
}

}  // namespace Tintwork
