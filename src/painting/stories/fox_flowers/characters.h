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

 protected:
  void OnStart() override { SkeletonAnimator->FollowAnimatorFrom(StartState); }
};

// A flower that is not painted, but grows in the first one's colours.
struct FlowerDesc {
  static void Describe(Type<FlowerDesc>& type);

  Task<> Grow() const;

  Ref<PaintingSkeletonAnimator> Skeleton;
  std::string GrowAnimation, IdleAnimation;
  Ref<Node> Bowl;
};

// The first flower, which holds the two others. Bowls count from 0.
class FlowerCharacter : public GenericCharacter {
 public:
  static void Describe(Type<FlowerCharacter>& type);

  std::string Name() const override { return CharacterNames::Flower; }
  Node& HintPosition(size_t bowl) const { return *std::array{_hintPosition1, _hintPosition2, _hintPosition3}.at(bowl); }

  // The bowl pulses until it is tapped, and then bounces. At any other time it ignores taps.
  Task<> Tap(size_t bowl) const;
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
  Ref<Node> _hintPosition1, _hintPosition2, _hintPosition3;
};

}  // namespace Tintwork
