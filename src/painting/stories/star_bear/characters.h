// The bear and his rocket.
#pragma once

#include "engine/render/particle_system.h"
#include "painting/model/constants.h"
#include "painting/skeleton_animator/painting_skeleton_animator.h"
#include "painting/story_engine/generic_character.h"

namespace Tintwork {

class BearCharacter : public GenericCharacter {
 public:
  static void Describe(Type<BearCharacter>& type);

  std::string Name() const override { return CharacterNames::Bear; }

  void StartWaiting();
  // Lasts until he has climbed in and winked from the porthole.
  Task<> WalkToRocket(Vec3 rocketPosition);
  void SetToFinalFrame() { Skeleton->SetAnimationState(RocketIdleState, true); }

  Ref<PaintingSkeletonAnimator> Skeleton;
  std::string StartState, WaitIdle, WalkToRocketState;
  std::string InsideRocketAppear, RocketWinkState, RocketIdleState, RocketIdleState2, FlyIdle;
  float DelayBeforeAppear = 1;

 protected:
  void OnStart() override { Skeleton->FollowAnimatorFrom(StartState); }
};

class RocketCharacter : public GenericCharacter {
 public:
  static void Describe(Type<RocketCharacter>& type);

  std::string Name() const override { return CharacterNames::Rocket; }
  Node& HintTargetOne() const { return *_hintTargetOne; }  // the pad's button
  Node& HintTargetTwo() const { return *_hintTargetTwo; }  // the rocket itself
  Signal<>& Click() { return _pointerDown; }

  // Lights the flame of that level, counted from 1. It stays lit.
  void PlayFlame(int rocketClickCount);

  Ref<PaintingSkeletonAnimator> SkeletonAnimator;
  std::string StartState, Idle;
  std::vector<std::string> ClickReactions;  // one for each flame

 protected:
  using GenericCharacter::OnPointerDown;

  void OnAwake() override;
  void OnStart() override;
  void OnPointerDown() override { _pointerDown.Raise(); }

 private:
  std::vector<Ref<ParticleSystem>> _emitters;
  Ref<Node> _hintTargetOne, _hintTargetTwo;
  Signal<> _pointerDown;
};

}  // namespace Tintwork
