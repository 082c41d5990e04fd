/*
 * Drives the fox and the flowers through their skeletons: idling, growing, and the bowls that
 * pulse as a hint and bounce when tapped. The flowers are posed and hidden at the start, and each
 * of the others appears when its Grow is called. The hint keeps the pulsing bowl and its resting
 * scale between StartPulse and StopHintAnimation, so that a tap can put the bowl back before it
 * bounces.
 */
#include "painting/stories/fox_flowers/characters.h"

#include "engine/core/type.h"
#include "painting/systems/painting_utility.h"

namespace Tintwork {

void FoxCharacter::Describe(Type<FoxCharacter>& type) {
  type.Base<GenericCharacter>()
      .Field("SkeletonAnimator", &FoxCharacter::SkeletonAnimator)
      .Field("StartState", &FoxCharacter::StartState)
      .Field("IdleState", &FoxCharacter::IdleState)
      .Field("WalkIdleState", &FoxCharacter::WalkIdleState)
      .Field("OtherIdleState", &FoxCharacter::OtherIdleState);
}

void FoxCharacter::StartIdle() {
  // The mode comes first: while the animator poses the skeleton, a track set on it would not show.
  SkeletonAnimator->SetMode(Modes::Animation);
  SkeletonAnimator->SetAnimationState(IdleState, true);
}

void FlowerDesc::Describe(Type<FlowerDesc>& type) {
  type.Field("Skeleton", &FlowerDesc::Skeleton)
      .Field("GrowAnimation", &FlowerDesc::GrowAnimation)
      .Field("IdleAnimation", &FlowerDesc::IdleAnimation)
      .Field("Bowl", &FlowerDesc::Bowl);
}

Task<> FlowerDesc::Grow() const {
  // OnStart hid the node, so it has to be active again before its animation is awaited.
  Skeleton->GetNode().SetActive(true);
  co_await Skeleton->PlayToEnd(GrowAnimation);
  // PlayToEnd left the skeleton in Animation mode, so setting the track is enough.
  Skeleton->SetAnimationState(IdleAnimation, true);
}

void FlowerCharacter::Describe(Type<FlowerCharacter>& type) {
  type.Base<GenericCharacter>()
      .Field("SkeletonAnimator", &FlowerCharacter::SkeletonAnimator)
      .Field("StartState", &FlowerCharacter::StartState)
      .Field("IdleWhileGrow", &FlowerCharacter::IdleWhileGrow)
      .Field("OtherFlowers", &FlowerCharacter::OtherFlowers)
      .Field("Bowl", &FlowerCharacter::Bowl)
      .Field("Tap1Click", &FlowerCharacter::Tap1Click)
      .Field("Tap2Click", &FlowerCharacter::Tap2Click)
      .Field("Tap3Click", &FlowerCharacter::Tap3Click)
      .Field("PunchPower", &FlowerCharacter::PunchPower)
      .Field("PunchDuration", &FlowerCharacter::PunchDuration)
      .Field("PunchVibrato", &FlowerCharacter::PunchVibrato)
      .Field("PunchElasticity", &FlowerCharacter::PunchElasticity)
      .Field("HintPunchPower", &FlowerCharacter::HintPunchPower)
      .Field("HintPunchDuration", &FlowerCharacter::HintPunchDuration)
      .Field("HintPunchVibrato", &FlowerCharacter::HintPunchVibrato)
      .Field("HintPunchElasticity", &FlowerCharacter::HintPunchElasticity)
      .Field("_hintPosition1", &FlowerCharacter::_hintPosition1)
      .Field("_hintPosition2", &FlowerCharacter::_hintPosition2)
      .Field("_hintPosition3", &FlowerCharacter::_hintPosition3);
}

void FlowerCharacter::OnStart() {
  // The main flower goes on to follow the animator, while the others are left in CustomDelta and
  // hold their first frame until Grow. They are given the same StartState, so their rigs need an
  // animation of that name too.
  SkeletonAnimator->FollowAnimatorFrom(StartState);
  SkeletonAnimator->GetNode().SetActive(false);
  for (const FlowerDesc& other : OtherFlowers) {
    other.Skeleton->ShowFirstFrame(StartState);
    other.Skeleton->GetNode().SetActive(false);
  }
}

// Both references are used after the wait, so the trigger and the bowl must live until the tap
// comes.
Task<> FlowerCharacter::AwaitTap(PointerTrigger& trigger, Node& bowl) {
  co_await trigger.clicked;
  // Comes before the bounce, which would otherwise start from a scale caught in the middle of a
  // pulse.
  StopHintAnimation();
  TweenPunchScale(bowl, PunchPower, PunchDuration, PunchVibrato, PunchElasticity);
}

void FlowerCharacter::StartPulse(Node& bowl) {
  _pulsingBowl = bowl;
  // Read before the tween starts, while the bowl still has its resting size.
  _restScale = bowl.LocalScale();
  _bowHint = TweenPunchScale(bowl, HintPunchPower, HintPunchDuration, HintPunchVibrato, HintPunchElasticity)
                 .Loops(Tween::kForever);
}

void FlowerCharacter::StopHintAnimation() {
  _bowHint.Kill();
  // Killing the tween can leave the bowl at any point of its pulse, so the scale is set back by
  // hand. The exchange empties _pulsingBowl, so a second call, or one without a pulse, changes no
  // scale.
  if (const Ref<Node> bowl = std::exchange(_pulsingBowl, nullptr)) bowl->SetLocalScale(_restScale);
}

void FlowerCharacter::StartIdle() {
  // Takes the flower away from the animator, which it has followed since OnStart.
  SkeletonAnimator->SetMode(Modes::Animation);
  SkeletonAnimator->SetAnimationState(IdleWhileGrow, true);
}

void FlowerCharacter::CopyToOthers() const {
  std::vector<Ref<SkeletonRenderer>> others;
  others.reserve(OtherFlowers.size());
  // CopyCustomMaterials is given a list of plain SkeletonRenderer references, so one is built from
  // the skeletons of the descriptions. The main flower must be painted by then, since the others
  // get what it wears at this moment.
  for (const FlowerDesc& other : OtherFlowers) others.emplace_back(other.Skeleton);
  PaintingUtility::CopyCustomMaterials(*SkeletonAnimator, others);
}

}  // namespace Tintwork
