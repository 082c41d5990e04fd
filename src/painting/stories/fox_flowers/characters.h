// The fox, and her three flowers in their bowls.
#pragma once

#include "engine/input/pointer_trigger.h"
#include "engine/tween/tween.h"
#include "painting/model/constants.h"
#include "painting/skeleton_animator/painting_skeleton_animator.h"
#include "painting/story_engine/generic_character.h"

namespace Tintwork {

class FoxCharacter : public GenericCharacter {
 public:
  static void Describe(Type<FoxCharacter>& type);

  std::string Name() const override { return CharacterNames::Fox; }

  void StartIdle();

  Ref<PaintingSkeletonAnimator> SkeletonAnimator;
  std::string StartState, IdleState, WalkIdleState;
  std::string OtherIdleState;  // where the walk leaves her

 protected:
  void OnEnable() override { SkeletonAnimator->FollowAnimatorFrom(StartState); }
};

// A flower that is not painted, but grows in the first one's colours.
struct FlowerDesc {
  static void Describe(Type<FlowerDesc>& type);

  Task<> Grow() const;

  Ref<PaintingSkeletonAnimator> Skeleton;
  std::string GrowAnimation, IdleAnimation;
  Ref<Node> Bowl;
};

// The first flower, which holds the two others.
class FlowerCharacter : public GenericCharacter {
 public:
  static void Describe(Type<FlowerCharacter>& type);

  std::string Name() const override { return CharacterNames::Flower; }
  Node& HintPositionOne() const { return *_hintPosition1; }
  Node& HintPositionTwo() const { return *_hintPosition2; }
  Node& HintPositionThree() const { return *_hintPosition3; }

  // Each waits for a tap on its bowl, which then stops pulsing and bounces. At any other time a bowl ignores taps.
  Task<> Tap() { return AwaitTap(*Tap1Click, *Bowl); }
  Task<> Tap2() { return AwaitTap(*Tap2Click, *OtherFlowers.at(0).Bowl); }
  Task<> Tap3() { return AwaitTap(*Tap3Click, *OtherFlowers.at(1).Bowl); }

  void StartHintAnimationOne() { StartPulse(*Bowl); }
  void StartHintAnimationBowTwo() { StartPulse(*OtherFlowers.at(0).Bowl); }
  void StartHintAnimationBowThree() { StartPulse(*OtherFlowers.at(1).Bowl); }
  // The bowl returns to its rest scale.
  void StopHintAnimation();

  void StartIdle();
  void CopyToOthers() const;

  Ref<PaintingSkeletonAnimator> SkeletonAnimator;
  std::string StartState, IdleWhileGrow;
  std::vector<FlowerDesc> OtherFlowers;
  Ref<Node> Bowl;
  Ref<PointerTrigger> Tap1Click, Tap2Click, Tap3Click;

  Vec3 PunchPower{1};
  float PunchDuration = 0.4f;
  int PunchVibrato = 10;
  float PunchElasticity = 1;

  Vec3 HintPunchPower{1};
  float HintPunchDuration = 0.4f;
  int HintPunchVibrato = 1;
  float HintPunchElasticity = 1;

 protected:
  void OnStart() override;

 private:
  Task<> AwaitTap(PointerTrigger& trigger, Node& bowl);
  void StartPulse(Node& bowl);

  Ref<Node> _hintPosition1, _hintPosition2, _hintPosition3;
  Tween _bowHint;
  Ref<Node> _pulsingBowl;
  Vec3 _restScale{1};
};

}  // namespace Tintwork
