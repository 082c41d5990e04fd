// The little cloud and her fir tree.
#pragma once

#include "painting/model/constants.h"
#include "painting/skeleton_animator/painting_skeleton_animator.h"
#include "painting/story_engine/generic_character.h"

namespace Tintwork {

// Follows the animator from StartState until the story takes over. It then calls StartIdle,
// OdetShapochka and SetFinalFrame, in that order.
class TuchkaCharacter : public GenericCharacter {
 public:
  static void Describe(Type<TuchkaCharacter>& type);

  std::string Name() const override { return CharacterNames::Tuchka; }

  void StartIdle();
  // She puts on her cap, and then jumps for joy.
  void OdetShapochka() { Skeleton->PlayThenLoop(ShapochkaState, Jumping); }
  void SetFinalFrame() { Skeleton->ShowFirstFrame(FinalFrameState); }

  Ref<PaintingSkeletonAnimator> Skeleton;
  // These are states of her skeleton. The config has a FinalFrameState too, but that one is a
  // state of the environment, which the story awaits before it calls SetFinalFrame.
  std::string StartState, IdleState, ShapochkaState, FinalFrameState, Jumping;

 protected:
  void OnStart() override { Skeleton->FollowAnimatorFrom(StartState); }
};

// Has no counterpart to StartIdle: nothing here takes the fir off the animator once OnStart has
// set it to follow.
class FirCharacter : public GenericCharacter {
 public:
  static void Describe(Type<FirCharacter>& type);

  std::string Name() const override { return CharacterNames::Fir; }

  Ref<PaintingSkeletonAnimator> Skeleton;
  std::string StartState;

 protected:
  void OnStart() override { Skeleton->FollowAnimatorFrom(StartState); }
};

}  // namespace Tintwork
