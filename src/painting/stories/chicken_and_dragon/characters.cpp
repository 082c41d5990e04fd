/*
 * Lists the settings of the three characters for their type descriptions, and holds the chicken's
 * few actions. At the start she remembers her parent and gets her eye animation; later the story
 * hangs her node under the egg and back again. Both moves go through UpdateParent, which works on
 * the node of StepCollection rather than on that of the skeleton.
 */
#include "painting/stories/chicken_and_dragon/characters.h"

#include "engine/core/type.h"

namespace Tintwork {

// OriginalParent is not listed, because OnAwake finds it at run time.
void ChickenCharacter::Describe(Type<ChickenCharacter>& type) {
  type.Base<GenericCharacter>()
      .Field("Skeleton", &ChickenCharacter::Skeleton)
      .Field("EyeAnimation", &ChickenCharacter::EyeAnimation)
      .Field("FlySpeed", &ChickenCharacter::FlySpeed)
      .Field("FlyStartAnimationName", &ChickenCharacter::FlyStartAnimationName)
      .Field("FlyCircleAnimationName", &ChickenCharacter::FlyCircleAnimationName)
      .Field("FlyEndAnimationName", &ChickenCharacter::FlyEndAnimationName)
      .Field("IdleSit", &ChickenCharacter::IdleSit)
      .Field("OnEggOffset", &ChickenCharacter::OnEggOffset)
      .Field("PositionOnFlootAfterDropFromEgg", &ChickenCharacter::PositionOnFlootAfterDropFromEgg)
      .Field("FallSpeed", &ChickenCharacter::FallSpeed)
      .Field("FallStartAnimationName", &ChickenCharacter::FallStartAnimationName)
      .Field("FallCircleAnimationName", &ChickenCharacter::FallCircleAnimationName)
      .Field("FallEndAnimationName", &ChickenCharacter::FallEndAnimationName)
      .Field("IdleLookAtEgg", &ChickenCharacter::IdleLookAtEgg)
      .Field("FinalAnimation", &ChickenCharacter::FinalAnimation);
}

void ChickenCharacter::OnAwake() {
  EyeAnimation->SetEnabled(false);
  // Has to be read before the first UpdateParent, or ResetParent would return her to the wrong
  // node.
  OriginalParent = StepCollection->GetNode().Parent();
}

// The eye animation was switched off in OnAwake, and nothing in this class switches it on.
void ChickenCharacter::OnInit() { Entity().Add<EyeAnimationComponent>(EyeAnimation); }

Node& ChickenCharacter::UpdateParent(Node* newParent) {
  // The same node is returned so that a caller can reparent and move her in one step, as
  // FlyChicken does.
  StepCollection->GetNode().SetParent(newParent);
  return StepCollection->GetNode();
}

// Trigger and _hintPosition must be set in the scene data: Tap and HintPosition dereference them
// without a check.
void EggCharacter::Describe(Type<EggCharacter>& type) {
  type.Base<GenericCharacter>()
      .Field("SoundName", &EggCharacter::SoundName)
      .Field("Trigger", &EggCharacter::Trigger)
      .Field("_hintPosition", &EggCharacter::_hintPosition)
      .Field("ChickenTopEggPosition", &EggCharacter::ChickenTopEggPosition)
      .Field("SkeletonAnimator", &EggCharacter::SkeletonAnimator)
      .Field("EggBreakAnimation", &EggCharacter::EggBreakAnimation)
      .Field("SlotForAnalyze", &EggCharacter::SlotForAnalyze)
      .Field("ActivityAnimationName", &EggCharacter::ActivityAnimationName)
      .Field("Idle", &EggCharacter::Idle);
}

// There is no Base here, since the dragon is a plain component and is not painted by the child.
// Nor has it a field for the last animation: FinalSequence plays the chicken's FinalAnimation on
// both skeletons.
void DragonCharacter::Describe(Type<DragonCharacter>& type) {
  type.Field("DragonPainting", &DragonCharacter::DragonPainting)
      .Field("Root", &DragonCharacter::Root)
      .Field("Skeleton", &DragonCharacter::Skeleton)
      .Field("BornStateName", &DragonCharacter::BornStateName);
}

}  // namespace Tintwork
